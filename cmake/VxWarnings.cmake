# Every target of the project builds with warnings as errors.
function(vx_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(VX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
