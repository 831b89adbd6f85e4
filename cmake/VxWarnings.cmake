# Every target of the project builds with warnings as errors. Sized deallocation
# is on in every compiler: GCC turns it on for C++14 and later, clang 14 does not,
# and the small-block heap hands blocks back to the general heap with their size.
set(VX_COMPILE_OPTIONS -Wall -Wextra -Werror -fsized-deallocation)

function(vx_target_defaults target)
  target_compile_options(${target} PRIVATE ${VX_COMPILE_OPTIONS})
  if(VX_ODR_CHECK)
    target_compile_options(${target} PRIVATE -flto -fno-fat-lto-objects)
    target_link_options(${target} PRIVATE -flto=auto -Wodr -Werror=odr -Werror=lto-type-mismatch)
  endif()
  if(VX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
