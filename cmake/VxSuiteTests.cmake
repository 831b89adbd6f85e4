# One CTest test per GoogleTest suite rather than per test. Every process of a
# sanitizer-instrumented test program costs a second or more to start, which
# with a process per test was most of the test run; a suite is still small
# enough to spread over the cores and to name in a failure.
#
# The suites are listed after each build by running the program, as
# gtest_discover_tests does, and the list file is read when CTest starts.
function(vx_discover_suites target prefix)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DTEST_EXECUTABLE=$<TARGET_FILE:${target}> -DCTEST_FILE=${ctest_file}
                             -DPREFIX=${prefix} -P ${PROJECT_SOURCE_DIR}/cmake/VxSuiteTestsList.cmake
                     BYPRODUCTS ${ctest_file}
                     VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS \"${ctest_file}\")\n  include(\"${ctest_file}\")\nelse()\n"
                             "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
