# Every text the sources mark for translation has a finished entry in each
# catalogue. The sources are read afresh into a copy of the catalogue, as
# update_translations would read them; a text the catalogue lacks comes out
# unfinished, and so does one a translator left unfinished or empty.
#
#   cmake -DLUPDATE=... -DSOURCES=sources.txt "-DCATALOGUES=a.ts;b.ts" -DWORK_DIR=... -P translations_complete.cmake
if(NOT LUPDATE OR NOT EXISTS "${LUPDATE}")
  message("lupdate is not installed: skipped")
  return()
endif()
if(NOT CATALOGUES)
  message(FATAL_ERROR "no catalogue in translations/")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(missing 0)
foreach(catalogue ${CATALOGUES})
  get_filename_component(name "${catalogue}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${catalogue}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete "@${SOURCES}" -ts "${copy}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${out}${err}")
  endif()
  file(READ "${copy}" text)
  # One list entry per message; a ";" of a text must not split it.
  string(REPLACE ";" "&#59;" text "${text}")
  string(REPLACE "</message>" ";" messages "${text}")
  foreach(message IN LISTS messages)
    if(NOT message MATCHES "<source>")
      continue()
    endif()
    if(message MATCHES "type=\"unfinished\"" OR message MATCHES "<translation></translation>"
       OR message MATCHES "<translation/>")
      string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
      message("${name}: no translation of \"${CMAKE_MATCH_1}\"")
      math(EXPR missing "${missing} + 1")
    endif()
  endforeach()
endforeach()
if(missing GREATER 0)
  message(FATAL_ERROR "${missing} texts have no translation; run `cmake --build build --target update_translations` "
                      "and translate the entries marked unfinished")
endif()
