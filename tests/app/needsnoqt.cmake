# Fails when the program, or any library the loader would map for it, is one
# of Qt's: the compile program is meant to run without them.
#
#   cmake -DPROGRAM=<program> -P needsnoqt.cmake

execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE libraries ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT libraries MATCHES "libc\\.so")
  message(FATAL_ERROR "Could not list the libraries of ${PROGRAM} (${result}):\n${libraries}${err}")
endif()
if(libraries MATCHES "libQt[0-9]*[A-Za-z]*\\.so")
  message(FATAL_ERROR "${PROGRAM} loads Qt:\n${libraries}")
endif()
