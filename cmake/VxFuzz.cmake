# The compiler options of the fuzz preset, shared by its targets and by the
# check that the tests run on every build. The libraries under test are
# instrumented for coverage too, so the fuzzer sees into them and not only into
# a target's own file.
set(VX_FUZZ_LIBRARY_OPTIONS -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
set(VX_FUZZ_TARGET_OPTIONS -fsanitize=fuzzer,address -fno-omit-frame-pointer)

# The fuzz preset builds with clang, the tests with the default compiler, so a
# source that only clang refuses breaks the fuzz build unseen. Adds tests that
# have clang check, with the fuzz preset's options, the sources that hand the
# general heap a sized block, the library reader target, and the pattern target
# with the regular-expression sources it fuzzes, each with the headers of its
# layer: a syntax check, a second or two. Left out without clang.
function(vx_add_fuzz_compile_checks)
  find_program(VX_CLANG_CXX NAMES clang++ clang++-14)
  if(NOT VX_CLANG_CXX)
    message(STATUS "clang++ not found: the fuzz preset's compile checks are left out")
    return()
  endif()
  set(clang_check ${VX_CLANG_CXX} -fsyntax-only -std=c++20 -DNDEBUG ${VX_COMPILE_OPTIONS})
  set(layer vxobjectmodel)
  set(includes "-I$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
  add_test(NAME fuzz_preset_compiles_small_blocks
           COMMAND ${clang_check} ${VX_FUZZ_LIBRARY_OPTIONS} ${includes}
                   ${PROJECT_SOURCE_DIR}/platform/smallblockheap.cpp ${PROJECT_SOURCE_DIR}/platform/smallblocks.cpp
           COMMAND_EXPAND_LISTS)
  add_test(NAME fuzz_preset_compiles_library_reader_target
           COMMAND ${clang_check} ${VX_FUZZ_TARGET_OPTIONS} ${includes}
                   ${PROJECT_SOURCE_DIR}/fuzz/libraryreader_fuzz.cpp ${PROJECT_SOURCE_DIR}/fuzz/fuzzfiles.cpp
           COMMAND_EXPAND_LISTS)
  set(search_includes "-I$<JOIN:$<TARGET_PROPERTY:vxsearch,INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
  add_test(NAME fuzz_preset_compiles_pattern_target
           COMMAND ${clang_check} ${VX_FUZZ_TARGET_OPTIONS} ${search_includes}
                   ${PROJECT_SOURCE_DIR}/fuzz/pattern_fuzz.cpp ${PROJECT_SOURCE_DIR}/search/replacematches.cpp
                   ${PROJECT_SOURCE_DIR}/search/regex/patterntranslator.cpp
                   ${PROJECT_SOURCE_DIR}/search/regex/pcreregex.cpp ${PROJECT_SOURCE_DIR}/search/regex/compiledpattern.cpp
           COMMAND_EXPAND_LISTS)
endfunction()
