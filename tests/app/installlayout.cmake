# Installs the build into a fresh prefix and fails unless the program with the
# compile program beside it, its help pages and the system model lie where the
# installed program looks for them, its icon lies in the hicolor theme, the
# installed program compiles the sample, and its registration names the
# installed program.
#
#   cmake -DBUILD=<build tree> -DPREFIX=<scratch prefix> -DSAMPLE=<library> -P installlayout.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The install failed (${result}):\n${err}")
endif()

set(program ${PREFIX}/bin/vxbxr)
foreach(file IN ITEMS bin/vxbxr bin/vxbxr-compile share/vxbxr/SystemModel.vxcs share/vxbxr/help/index.html
                      share/vxbxr/help/support.html share/vxbxr/help/tutorial.html share/vxbxr/help/help.css
                      share/icons/hicolor/scalable/apps/vxbxr.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "The install left out ${file}")
  endif()
endforeach()

execute_process(COMMAND ${program} /Compile ${SAMPLE} ${PREFIX}/Sample.vxcs
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT EXISTS ${PREFIX}/Sample.vxcs)
  message(FATAL_ERROR "The installed program did not compile ${SAMPLE} (${result}):\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/data ${program} /RegServer
                RESULT_VARIABLE result ERROR_VARIABLE err)
file(READ ${PREFIX}/data/applications/vxbxr.desktop entry)
string(FIND "${entry}" "Exec=\"${program}\" %f" at)
if(NOT result EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "The installed program registered another path (${result}):\n${entry}${err}")
endif()

# The installed program is large; nothing of it is kept.
file(REMOVE_RECURSE ${PREFIX})
