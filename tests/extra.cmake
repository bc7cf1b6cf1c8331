# Services some tests need, started and stopped by CTest fixtures: a private
# PulseAudio server with a null sink (every test may touch Qt Multimedia) and
# an Xvfb X server for the tests that drive the real program.
set(fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
set(pulse_dir ${fixture_dir}/pulse)
set(SPEKTROLINO_XVFB_DISPLAY 97 CACHE STRING "Display number of the tests' Xvfb server")
set(xvfb_dir ${fixture_dir}/xvfb)

get_property(unit_tests DIRECTORY PROPERTY TESTS)

add_test(NAME fixture_pulse_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/pulse.sh start ${pulse_dir})
add_test(NAME fixture_pulse_stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/pulse.sh stop ${pulse_dir})
set_tests_properties(fixture_pulse_start PROPERTIES FIXTURES_SETUP pulse)
set_tests_properties(fixture_pulse_stop PROPERTIES FIXTURES_CLEANUP pulse)

add_test(NAME fixture_xvfb_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xvfb.sh start ${SPEKTROLINO_XVFB_DISPLAY} ${xvfb_dir})
add_test(NAME fixture_xvfb_stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xvfb.sh stop ${SPEKTROLINO_XVFB_DISPLAY} ${xvfb_dir})
set_tests_properties(fixture_xvfb_start PROPERTIES FIXTURES_SETUP xvfb)
set_tests_properties(fixture_xvfb_stop PROPERTIES FIXTURES_CLEANUP xvfb)

set(pulse_environment
  "XDG_RUNTIME_DIR=set:${pulse_dir}"
  "PULSE_SERVER=set:unix:${pulse_dir}/pulse/native")
foreach(test IN LISTS unit_tests)
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED pulse
    ENVIRONMENT_MODIFICATION "${pulse_environment}")
endforeach()

# Tests that drive the real program in the X server: tests/e2e/*.sh
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/*.sh)
foreach(script IN LISTS e2e_scripts)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_${name} COMMAND ${script} $<TARGET_FILE:spektrolino> ${SPEKTROLINO_RUN_DIR})
  set_tests_properties(e2e_${name} PROPERTIES
    FIXTURES_REQUIRED "pulse;xvfb"
    RESOURCE_LOCK xvfb_display
    LABELS e2e
    TIMEOUT 180
    ENVIRONMENT "DISPLAY=:${SPEKTROLINO_XVFB_DISPLAY};XDG_RUNTIME_DIR=${pulse_dir};PULSE_SERVER=unix:${pulse_dir}/pulse/native;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endforeach()
