# Test driver: writes the seeds into the build tree, then replays them and
# the other inputs. Run with -D seeder= -D seeds= -D replay= -D inputs=.
if(seeder)
  file(REMOVE_RECURSE ${seeds})
  execute_process(COMMAND ${seeder} ${seeds} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "writing the seeds failed: ${result}")
  endif()
endif()
execute_process(COMMAND ${replay} ${inputs} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "replay failed: ${result}")
endif()
