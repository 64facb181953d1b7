# Installs the build into a fresh prefix and checks the tree, then starts the
# installed programs from an empty working directory: both must find the tile
# set installed beside them, wherever the prefix lies. Run with
# -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch directory> -DLEVEL=<level file>.
set(prefix ${WORK_DIR}/prefix)
set(empty ${WORK_DIR}/empty)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${empty} ${home})

set(failures "")
macro(fail why)
  string(APPEND failures "${why}\n")
endmacro()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

foreach(file
    bin/quarrion
    bin/quarrion-level
    share/applications/org.quarrion.quarrion.desktop
    share/metainfo/org.quarrion.quarrion.metainfo.xml
    share/man/man1/quarrion.1.gz
    share/man/man1/quarrion-level.1.gz
    share/doc/quarrion/copyright
    share/doc/quarrion/changelog.gz
    share/icons/hicolor/scalable/apps/org.quarrion.quarrion.svg
    share/quarrion/gfx/fl-normal.bmp
    share/quarrion/gfx/ac-blackball.bmp)
  if(NOT EXISTS ${prefix}/${file})
    fail("missing ${file}")
  endif()
endforeach()

# The whole tile set, file for file.
file(GLOB built RELATIVE ${BUILD_DIR}/gfx ${BUILD_DIR}/gfx/*)
file(GLOB installed RELATIVE ${prefix}/share/quarrion/gfx ${prefix}/share/quarrion/gfx/*)
if(NOT built STREQUAL installed)
  fail("share/quarrion/gfx differs from the build's gfx")
endif()

# The icons: PNG files of their size, with alpha (colour type 6).
foreach(size 16 32 48 64 128 256)
  set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/org.quarrion.quarrion.png)
  if(NOT EXISTS ${icon})
    fail("missing the ${size} x ${size} icon")
    continue()
  endif()
  file(READ ${icon} header LIMIT 26 HEX)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex ${hex})
  string(LENGTH ${hex} digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(dimension ${zeros}${hex})
  if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${dimension}${dimension}0806")
    fail("the ${size} x ${size} icon has the header ${header}")
  endif()
endforeach()

# The desktop entry starts the installed program by name, with its icon, and
# hands it the files the file manager opens with it, level files among them.
file(READ ${prefix}/share/applications/org.quarrion.quarrion.desktop entry)
foreach(line "Exec=quarrion %F" "Icon=org.quarrion.quarrion" "Categories=Development;" "MimeType=text/x-lua;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    fail("the desktop entry lacks ${line}")
  endif()
endforeach()

# Started from an empty directory with a home of its own.
set(ENV{HOME} ${home})
unset(ENV{XDG_CONFIG_HOME})
unset(ENV{XDG_DATA_HOME})
unset(ENV{XDG_STATE_HOME})
execute_process(COMMAND ${prefix}/bin/quarrion-level render ${LEVEL} -o ${WORK_DIR}/level.png --scale 4
                WORKING_DIRECTORY ${empty} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK_DIR}/level.png)
  fail("the installed quarrion-level could not render without --gfx (${status}): ${errors}")
endif()

# The editor has no way out but its window: it is stopped after its start-up,
# which it reports on standard error.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${prefix}/bin/quarrion WORKING_DIRECTORY ${empty} TIMEOUT 5
                OUTPUT_QUIET ERROR_VARIABLE started RESULT_VARIABLE status)
string(FIND "${started}" "using the installed tile set in \"${prefix}/share/quarrion/gfx\"" found)
if(found EQUAL -1)
  fail("the installed editor did not say it uses the installed tile set (${status}):\n${started}")
endif()
string(FIND "${started}" "no tile pictures" empty_palette)
if(NOT empty_palette EQUAL -1)
  fail("the installed editor loaded no tiles:\n${started}")
endif()
if(EXISTS ${empty}/gfx OR EXISTS ${home}/.local/share/quarrion)
  fail("starting made directories it should only make when saving")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the installed tree is whole and its programs find their tile set")
