# Services some tests need, started and stopped by CTest fixtures: a private
# PulseAudio server with a null sink (every test may play a cue) and
# an Xvfb X server for the tests that drive the real program.
set(fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
set(pulse_dir ${fixture_dir}/pulse)
set(SPEKTROLINO_XVFB_DISPLAY 97 CACHE STRING "Display number of the tests' Xvfb server")
set(xvfb_dir ${fixture_dir}/xvfb)
# A second Xvfb, with openbox on it, for the tests of a window manager.
math(EXPR window_manager_display "${SPEKTROLINO_XVFB_DISPLAY} + 100")
set(window_manager_dir ${fixture_dir}/windowmanager)

get_property(unit_tests DIRECTORY PROPERTY TESTS)

add_test(NAME fixture_pulse_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/pulse.sh start ${pulse_dir})
add_test(NAME fixture_pulse_stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/pulse.sh stop ${pulse_dir})
set_tests_properties(fixture_pulse_start PROPERTIES FIXTURES_SETUP pulse)
set_tests_properties(fixture_pulse_stop PROPERTIES FIXTURES_CLEANUP pulse)

add_test(NAME fixture_xvfb_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xvfb.sh start ${SPEKTROLINO_XVFB_DISPLAY} ${xvfb_dir})
add_test(NAME fixture_xvfb_stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xvfb.sh stop ${SPEKTROLINO_XVFB_DISPLAY} ${xvfb_dir})
set_tests_properties(fixture_xvfb_start PROPERTIES FIXTURES_SETUP xvfb)
set_tests_properties(fixture_xvfb_stop PROPERTIES FIXTURES_CLEANUP xvfb)

add_test(NAME fixture_windowmanager_start
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/windowmanager.sh start ${window_manager_display} ${window_manager_dir})
add_test(NAME fixture_windowmanager_stop
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/windowmanager.sh stop ${window_manager_display} ${window_manager_dir})
set_tests_properties(fixture_windowmanager_start PROPERTIES FIXTURES_SETUP windowmanager)
set_tests_properties(fixture_windowmanager_stop PROPERTIES FIXTURES_CLEANUP windowmanager)

set(pulse_environment
  "XDG_RUNTIME_DIR=set:${pulse_dir}"
  "PULSE_SERVER=set:unix:${pulse_dir}/pulse/native")
foreach(test IN LISTS unit_tests)
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED pulse
    ENVIRONMENT_MODIFICATION "${pulse_environment}")
endforeach()

# Tests that drive the real program in the X server as a player would:
# tests/e2e/tst_*.cpp, each run with the program binary and its media. Those
# named tst_windowmanager* run on the display with openbox.
add_library(spektrolino_player_driver STATIC e2e/PlayerDriver.cpp e2e/PlayerDriver.h)
target_include_directories(spektrolino_player_driver PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(spektrolino_player_driver PUBLIC Qt6::Gui Qt6::Test PRIVATE PkgConfig::XCB)
file(GLOB e2e_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/tst_*.cpp)
foreach(source IN LISTS e2e_sources)
  get_filename_component(stem ${source} NAME_WE)
  string(REGEX REPLACE "^tst_" "" name ${stem})
  add_executable(test_e2e_${name} ${source})
  target_link_libraries(test_e2e_${name} PRIVATE spektrolino_player_driver spektrolino_test_servers Qt6::Gui Qt6::Test)
  target_include_directories(test_e2e_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(test_e2e_${name} PRIVATE SPEKTROLINO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(test_e2e_${name} spektrolino)
  add_test(NAME e2e_${name} COMMAND test_e2e_${name})
  set(e2e_work ${CMAKE_CURRENT_BINARY_DIR}/work/e2e_${name})
  file(MAKE_DIRECTORY ${e2e_work})
  set(display ${SPEKTROLINO_XVFB_DISPLAY})
  set(display_fixture xvfb)
  if(name MATCHES "^windowmanager")
    set(display ${window_manager_display})
    set(display_fixture windowmanager)
  endif()
  set_tests_properties(e2e_${name} PROPERTIES
    FIXTURES_REQUIRED "pulse;${display_fixture}"
    RESOURCE_LOCK xvfb_display_${display_fixture}
    LABELS e2e
    TIMEOUT 240
    WORKING_DIRECTORY ${e2e_work}
    ENVIRONMENT "DISPLAY=:${display};QT_QPA_PLATFORM=xcb;SPEKTROLINO_BINARY=$<TARGET_FILE:spektrolino>;SPEKTROLINO_MEDIA_DIR=${SPEKTROLINO_RUN_DIR};XDG_RUNTIME_DIR=${pulse_dir};PULSE_SERVER=unix:${pulse_dir}/pulse/native;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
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
