# Starts the program with no display at all: it must say so in one line on
# standard error, in the player's language, and end with 1, not abort. Run
# with -D program=<binary>.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
foreach(language IN ITEMS de en)
  set(ENV{LANGUAGE} ${language})
  execute_process(COMMAND ${program}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 60)
  if(language STREQUAL "de")
    set(expected "Spektrolino braucht eine grafische Oberfläche (X11 oder Wayland).\n")
  else()
    set(expected "Spektrolino needs a graphical desktop (X11 or Wayland).\n")
  endif()
  if(NOT result STREQUAL "1" OR NOT error STREQUAL expected OR NOT output STREQUAL "")
    message(FATAL_ERROR
      "LANGUAGE=${language}: exit status ${result}, standard error:\n${error}\nstandard output:\n${output}")
  endif()
endforeach()
