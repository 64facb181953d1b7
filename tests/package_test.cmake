# Makes the Debian package of the build with CPack and has lintian look at
# it: no error and no warning. The package brings no maintainer scripts and
# no configuration files, and every file lies under /usr, so removing it
# leaves nothing behind. Without lintian (or dpkg-deb, which CPack needs) the
# test says it was skipped. Run with -DBUILD_DIR=<build tree>
# -DWORK_DIR=<scratch directory>.
foreach(tool lintian dpkg-deb dpkg-shlibdeps)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message("${tool} is not installed: skipped")
    return()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND cpack -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made no package (${status}):\n${out}")
endif()

set(failures "")
# Only the tags are lintian's verdict; "running with root privileges" and
# the like on standard error are not about the package.
execute_process(COMMAND ${found_lintian} ${packages} OUTPUT_VARIABLE tags ERROR_QUIET)
message("lintian:\n${tags}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" complaints "${tags}")
if(complaints)
  string(APPEND failures "lintian has errors or warnings:\n${tags}\n")
endif()

execute_process(COMMAND ${found_dpkg-deb} --info ${packages} OUTPUT_VARIABLE info)
foreach(script preinst postinst prerm postrm conffiles)
  if(info MATCHES "[ \t]${script}[ \n]")
    string(APPEND failures "the package holds ${script}\n")
  endif()
endforeach()
execute_process(COMMAND ${found_dpkg-deb} --contents ${packages} OUTPUT_VARIABLE contents)
string(REGEX MATCHALL "\\./[^\n]*" paths "${contents}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^\\./(usr/.*)?$")
    string(APPEND failures "a file outside /usr: ${path}\n")
  endif()
endforeach()
foreach(path usr/share/doc/quarrion/copyright usr/share/doc/quarrion/changelog.gz usr/share/man/man1/quarrion.1.gz
             usr/share/icons/hicolor/scalable/apps/org.quarrion.quarrion.svg)
  string(FIND "${contents}" "./${path}\n" at)
  if(at EQUAL -1)
    string(APPEND failures "the package lacks /${path}\n")
  endif()
endforeach()

# Installed into a root of its own (the system's libraries stand in for its
# dependencies there) and purged again: nothing is left but dpkg's records.
find_program(found_dpkg dpkg)
set(root ${WORK_DIR}/root)
file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates ${root}/var/lib/dpkg/triggers)
file(TOUCH ${root}/var/lib/dpkg/status)
set(dpkg ${found_dpkg} --root=${root} --log=/dev/null --force-depends --force-not-root)
execute_process(COMMAND ${dpkg} --install ${packages} RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE why)
if(NOT installed EQUAL 0 OR NOT EXISTS ${root}/usr/bin/quarrion)
  string(APPEND failures "dpkg could not install the package (${installed}): ${why}\n")
endif()
execute_process(COMMAND ${dpkg} --purge quarrion RESULT_VARIABLE purged OUTPUT_QUIET ERROR_VARIABLE why)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
if(NOT purged EQUAL 0 OR left)
  string(APPEND failures "purging the package (${purged}) left ${left} ${why}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
