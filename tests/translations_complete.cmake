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
  # One list entry per message. A ";" (of a text, or ending an entity) must
  # not split it, nor a bracket join two: they stand as tags, which the XML
  # text cannot hold.
  string(REPLACE ";" "<semi/>" text "${text}")
  string(REPLACE "[" "<open/>" text "${text}")
  string(REPLACE "]" "<close/>" text "${text}")
  string(REPLACE "</message>" ";" messages "${text}")
  foreach(message IN LISTS messages)
    if(NOT message MATCHES "<source>")
      continue()
    endif()
    if(message MATCHES "type=\"unfinished\"" OR message MATCHES "<translation></translation>"
       OR message MATCHES "<translation/>")
      string(REGEX MATCH "<source>(.*)</source>" source "${message}")
      set(source "${CMAKE_MATCH_1}")
      foreach(entity "lt=<" "gt=>" "quot=\"" "apos='" "amp=&")
        string(FIND "${entity}" "=" at)
        string(SUBSTRING "${entity}" 0 ${at} from)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${entity}" ${at} -1 to)
        string(REPLACE "&${from}<semi/>" "${to}" source "${source}")
      endforeach()
      string(REPLACE "<semi/>" "\\;" source "${source}")
      string(REPLACE "<open/>" "[" source "${source}")
      string(REPLACE "<close/>" "]" source "${source}")
      message("${name}: no translation of \"${source}\"")
      math(EXPR missing "${missing} + 1")
    endif()
  endforeach()
endforeach()
if(missing GREATER 0)
  message(FATAL_ERROR "${missing} texts have no translation; run `cmake --build build --target update_translations` "
                      "and translate the entries marked unfinished")
endif()
