# The layering check on a small tree of its own: it names each kind of fault
# it exists for, and nothing else, so that a check that passes everything
# cannot go unnoticed.
#   cmake -D CHECK=<layering.cmake> -D WORK=<directory> -P layering_selftest.cmake
cmake_minimum_required(VERSION 3.25)

set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})

function(source path)
  set(text "")
  foreach(header IN LISTS ARGN)
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  file(WRITE ${tree}/${path} "${text}int unused;\n")
endfunction()

# Within their floors.
source(platform/runtime/UiLanguage.h)
source(platform/runtime/Pause.h platform/runtime/UiLanguage.h)
source(platform/files/RegularFile.h platform/runtime/Pause.h)
source(platform/files/PcmSound.h)
source(platform/sound/SoundEngine.h platform/files/PcmSound.h)
source(platform/sound/plugin/Engine.cpp platform/sound/SoundEngine.h platform/files/PcmSound.h)
source(platform/controls/TitleStrip.h platform/files/RegularFile.h)
source(game/GradeTable.h platform/controls/TitleStrip.h)
source(results/HistoryCsv.h platform/files/RegularFile.h)
source(results/ResultsScreen.cpp results/HistoryCsv.h platform/controls/TitleStrip.h game/MediaFiles.h)
source(game/MediaFiles.h)
source(screens/NaechsterSpieler1.h game/GradeTable.h)
source(screens/Gewonnen1.h)
source(tests/game/tst_anything.cpp screens/Gewonnen1.h platform/sound/plugin/Engine.cpp tst_anything.moc)
# An exception in use: allowed.
source(game/Farbabmiusterung1Spiel.cpp screens/NaechsterSpieler1.h)
# Faults, one of each kind.
source(platform/files/WavFile.cpp game/GradeTable.h)
source(results/HistoryCsv.cpp results/HistoryCsv.h platform/controls/TitleStrip.h)
source(platform/files/ByteWindow.cpp RegularFile.h)
source(newroom/Probe.cpp game/GradeTable.h)
source(game/Farbabmiusterung1Urteil.cpp game/GradeTable.h)
# Not sources of ours: a build directory and a hidden one.
source(build/test/Generated.cpp game/../screens/Gewonnen1.h)
source(.hidden/Other.cpp screens/Gewonnen1.h)

file(WRITE ${WORK}/rooms.cmake
  "set(platform/language_SOURCES platform/runtime/UiLanguage.h)\n"
  "set(highscore/file_SOURCES highscore/HighScoreFile.h)\n"
  "set(results/model_SOURCES results/HistoryCsv.cpp results/HistoryCsv.h)\n"
  "set(measurement/model_SOURCES measurement/TrialGenerator.h)\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${tree} -D ROOM_SOURCES=${WORK}/rooms.cmake -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the check passed a tree with faults")
endif()
foreach(expected IN ITEMS
    "5 faults of the layering"
    "platform/files/WavFile.cpp: includes \"game/GradeTable.h\" (game), above the floor of platform/files"
    "results/HistoryCsv.cpp: includes \"platform/controls/TitleStrip.h\" (platform/controls), above the floor of results/model"
    "platform/files/ByteWindow.cpp: includes \"RegularFile.h\" by its own folder"
    "newroom/Probe.cpp is in no room"
    "no longer there, take it off the exceptions in tests/sourcetree/layering.cmake: game/Farbabmiusterung1Urteil.cpp -> screens/Gewonnen1.h")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    list(APPEND failures "not reported: ${expected}")
  endif()
endforeach()
foreach(unexpected IN ITEMS "Spiel.cpp" "ResultsScreen" "plugin" "tst_anything" "Generated" "hidden")
  string(FIND "${output}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "reported, though within its floor or not ours: ${unexpected}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The layering check on its own tree:\n  ${text}\nIts output:\n${output}")
endif()
message(STATUS "The layering check names each planted fault and nothing else")
