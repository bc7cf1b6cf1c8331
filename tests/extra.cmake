# Services some tests need, started and stopped by CTest fixtures: a private
# PulseAudio server with a null sink (every test may play a cue) and, for each
# test that drives the real program, an Xvfb X server of its own (openbox on
# it for the tests of a window manager), so that they run beside each other.
set(fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
set(pulse_dir ${fixture_dir}/pulse)
# The end-to-end tests' displays are numbered from ten times this on.
set(SPEKTROLINO_XVFB_DISPLAY 97 CACHE STRING "Display number the tests' Xvfb servers are numbered from, times ten")

get_property(unit_tests DIRECTORY PROPERTY TESTS)

add_test(NAME fixture_pulse_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/pulse.sh start ${pulse_dir})
add_test(NAME fixture_pulse_stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/pulse.sh stop ${pulse_dir})
set_tests_properties(fixture_pulse_start PROPERTIES FIXTURES_SETUP pulse)
set_tests_properties(fixture_pulse_stop PROPERTIES FIXTURES_CLEANUP pulse)

set(pulse_environment
  "XDG_RUNTIME_DIR=set:${pulse_dir}"
  "PULSE_SERVER=set:unix:${pulse_dir}/pulse/native")
foreach(test IN LISTS unit_tests)
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED pulse
    ENVIRONMENT_MODIFICATION "${pulse_environment}")
endforeach()

# Tests that drive the real program in the X server as a player would:
# tests/e2e/tst_*.cpp, each run with the program binary and its media on a
# display of its own. Those named tst_windowmanager* run once under each
# window manager of SPEKTROLINO_WINDOW_MANAGERS, which their display's
# fixture starts (tests/fixtures/windowmanager.sh), as e2e_<name>_<manager>.
set(SPEKTROLINO_WINDOW_MANAGERS openbox xfwm4 icewm fluxbox metacity)
add_library(spektrolino_player_driver STATIC e2e/PlayerDriver.cpp e2e/PlayerDriver.h)
target_include_directories(spektrolino_player_driver PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(spektrolino_player_driver PUBLIC Qt6::Gui Qt6::Test PRIVATE PkgConfig::XCB)
file(GLOB e2e_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/tst_*.cpp)
math(EXPR display "${SPEKTROLINO_XVFB_DISPLAY} * 10")

# One run of an end-to-end test on a display of its own; manager: the window
# manager on it, or empty for none.
function(spektrolino_e2e_test name target manager)
  math(EXPR display "${display} + 1")
  set(display ${display} PARENT_SCOPE)
  set(e2e_work ${CMAKE_CURRENT_BINARY_DIR}/work/e2e_${name})
  file(MAKE_DIRECTORY ${e2e_work})
  set(display_script xvfb.sh)
  if(manager)
    set(display_script windowmanager.sh)
  endif()
  add_test(NAME e2e_${name} COMMAND ${target})
  add_test(NAME fixture_display_${name}_start
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/${display_script} start ${display} ${fixture_dir}/display_${name} ${manager})
  add_test(NAME fixture_display_${name}_stop
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/${display_script} stop ${display} ${fixture_dir}/display_${name})
  set_tests_properties(fixture_display_${name}_start PROPERTIES FIXTURES_SETUP display_${name})
  set_tests_properties(fixture_display_${name}_stop PROPERTIES FIXTURES_CLEANUP display_${name})
  set_tests_properties(e2e_${name} PROPERTIES
    FIXTURES_REQUIRED "pulse;display_${name}"
    LABELS e2e
    TIMEOUT 240
    WORKING_DIRECTORY ${e2e_work}
    ENVIRONMENT "DISPLAY=:${display};QT_QPA_PLATFORM=xcb;WINDOW_MANAGER=${manager};SPEKTROLINO_BINARY=$<TARGET_FILE:spektrolino>;SPEKTROLINO_MEDIA_DIR=${SPEKTROLINO_RUN_DIR};XDG_RUNTIME_DIR=${pulse_dir};PULSE_SERVER=unix:${pulse_dir}/pulse/native;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

foreach(source IN LISTS e2e_sources)
  get_filename_component(stem ${source} NAME_WE)
  string(REGEX REPLACE "^tst_" "" name ${stem})
  add_executable(test_e2e_${name} ${source})
  target_link_libraries(test_e2e_${name} PRIVATE spektrolino_player_driver spektrolino_test_servers Qt6::Gui Qt6::Test)
  target_include_directories(test_e2e_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(test_e2e_${name} PRIVATE SPEKTROLINO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(test_e2e_${name} spektrolino)
  if(name MATCHES "^windowmanager")
    foreach(manager IN LISTS SPEKTROLINO_WINDOW_MANAGERS)
      spektrolino_e2e_test(${name}_${manager} test_e2e_${name} ${manager})
    endforeach()
  else()
    spektrolino_e2e_test(${name} test_e2e_${name} "")
  endif()
endforeach()

# The program started without any display.
add_test(NAME e2e_nodisplay
  COMMAND ${CMAKE_COMMAND} -D program=$<TARGET_FILE:spektrolino> -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/no_display.cmake)
set(nodisplay_work ${CMAKE_CURRENT_BINARY_DIR}/work/e2e_nodisplay)
file(MAKE_DIRECTORY ${nodisplay_work})
set_tests_properties(e2e_nodisplay PROPERTIES
  LABELS e2e
  TIMEOUT 120
  WORKING_DIRECTORY ${nodisplay_work})
