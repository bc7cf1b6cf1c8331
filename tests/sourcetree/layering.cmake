# The rooms of the tree and what each may include: reads every
# #include "..." of the sources and fails naming each file that includes
# above its floor, each file in no room, and each exception below that no
# longer exists.
#   cmake -D SOURCE_DIR=<tree> -D ROOM_SOURCES=<file> -P layering.cmake
# ROOM_SOURCES sets <room>_SOURCES for the rooms that are one library of a
# folder holding two (written by tests/CMakeLists.txt from the targets).
cmake_minimum_required(VERSION 3.25)

# A room is a folder, or a library of its own inside a folder, named here as
# <folder>/<part>. A file belongs to the room of its library if it has one of
# those, otherwise to the room of the longest folder that holds it.
set(library_rooms platform/language highscore/file results/model measurement/model)

# Each room with what it may include besides itself: rooms, single headers,
# or * for anything. The platform rooms below everything, the game's above.
set(platform_all platform/language platform/runtime platform/files platform/sound platform/controls)
set(rooms
  platform/language
  platform/runtime
  platform/files
  platform/sound
  platform/sound/plugin
  platform/controls
  highscore/file
  results/model
  measurement/model
  game
  highscore
  results
  measurement
  screens
  app
  app/launcher
  media/writers
  media/generator
  packaging/texts
  tests
  bench
  fuzz)
set(allowed_platform/language "")
set(allowed_platform/runtime platform/language)
set(allowed_platform/files platform/runtime platform/language)
set(allowed_platform/sound platform/files platform/runtime platform/language)
# The plugin shares the interface's headers and links neither library.
set(allowed_platform/sound/plugin platform/sound/SoundEngine.h platform/files/PcmSound.h)
set(allowed_platform/controls platform/files platform/runtime platform/language)
# The libraries without widgets.
set(allowed_highscore/file platform/files platform/runtime platform/language)
# The results model may read the grades' fact header, which needs no library.
set(allowed_results/model highscore/file game/GradeTable.h platform/files platform/runtime platform/language)
# The game and its screens share one library; the game screen records into
# the results model.
set(allowed_game results/model ${platform_all})
set(allowed_highscore highscore/file game/MediaFiles.h screens/ScreenLayout.h ${platform_all})
set(allowed_results results/model game/MediaFiles.h game/GradeTable.h screens/ScreenLayout.h ${platform_all})
set(allowed_screens game highscore highscore/file ${platform_all})
# The measurement's model keeps its file beside the history file.
set(allowed_measurement/model results/model highscore/file platform/files platform/runtime platform/language)
set(allowed_measurement measurement/model results/model game/MediaFiles.h game/Hardware1.h screens/ScreenLayout.h
    ${platform_all})
set(allowed_app game screens highscore highscore/file results results/model measurement measurement/model
    ${platform_all})
set(allowed_app/launcher platform/language)
# The generator runs before the game's library is built: the fact headers only.
set(allowed_media/writers "")
set(allowed_media/generator media/writers game/MediaFiles.h game/GradeTable.h platform/language)
set(allowed_packaging/texts media/generator)
set(allowed_tests *)
set(allowed_bench *)
set(allowed_fuzz *)

# Includes that go above their floor today, each named by file and header.
# One that goes away must leave this list too.
set(exceptions
  # The game screen shows the next-player and winner screens itself.
  "game/Farbabmiusterung1Spiel.cpp -> screens/NaechsterSpieler1.h"
  "game/Farbabmiusterung1Urteil.cpp -> screens/Gewonnen1.h")

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "layering.cmake: SOURCE_DIR must name the source tree")
endif()
if(ROOM_SOURCES)
  include("${ROOM_SOURCES}")
endif()
foreach(room IN LISTS library_rooms)
  if(NOT ${room}_SOURCES)
    message(FATAL_ERROR "layering.cmake: no sources given for the room ${room}")
  endif()
endforeach()

function(room_of path result)
  foreach(room IN LISTS library_rooms)
    if(path IN_LIST ${room}_SOURCES)
      set(${result} ${room} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(best "")
  foreach(room IN LISTS rooms)
    if(room IN_LIST library_rooms)
      continue()
    endif()
    string(LENGTH "${room}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    string(LENGTH "${best}" best_length)
    if(head STREQUAL "${room}/" AND length GREATER best_length)
      set(best ${room})
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

# Every folder at the top but the build's and the hidden ones.
file(GLOB top RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(sources "")
foreach(entry IN LISTS top)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry MATCHES "^(build.*|\\..*)$")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*.cpp" "${SOURCE_DIR}/${entry}/*.h")
    list(APPEND sources ${found})
  endif()
endforeach()
list(SORT sources)

set(faults "")
set(used_exceptions "")
set(checked 0)
foreach(source IN LISTS sources)
  room_of("${source}" room)
  if(room STREQUAL "")
    list(APPEND faults "${source} is in no room: give its folder a room and a floor in tests/sourcetree/layering.cmake")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    # Ours are named from the top of the tree; others (moc files) are made by the build.
    if(NOT EXISTS "${SOURCE_DIR}/${header}")
      get_filename_component(folder "${source}" DIRECTORY)
      if(EXISTS "${SOURCE_DIR}/${folder}/${header}" AND NOT header MATCHES "\\.moc$")
        list(APPEND faults "${source}: includes \"${header}\" by its own folder, name it from the top of the tree instead")
      endif()
      continue()
    endif()
    room_of("${header}" target)
    if(target STREQUAL room)
      continue()
    endif()
    set(ok FALSE)
    foreach(allowed IN LISTS allowed_${room})
      if(allowed STREQUAL "*" OR allowed STREQUAL target OR allowed STREQUAL header)
        set(ok TRUE)
        break()
      endif()
    endforeach()
    if(NOT ok)
      set(pair "${source} -> ${header}")
      if(pair IN_LIST exceptions)
        list(APPEND used_exceptions "${pair}")
      elseif(target STREQUAL "")
        list(APPEND faults "${source}: includes \"${header}\", which is in no room")
      else()
        list(APPEND faults "${source}: includes \"${header}\" (${target}), above the floor of ${room}")
      endif()
    endif()
  endforeach()
endforeach()

foreach(pair IN LISTS exceptions)
  if(NOT pair IN_LIST used_exceptions)
    list(APPEND faults "no longer there, take it off the exceptions in tests/sourcetree/layering.cmake: ${pair}")
  endif()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${count} faults of the layering:\n  ${text}")
endif()
message(STATUS "layering: ${checked} files, every include within its floor")
