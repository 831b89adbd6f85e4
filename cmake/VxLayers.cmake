# The layers of the program, lowest first. Each is one static library that
# links the layer added before it, and through it every layer below.
#
# A layer's include directory is not the source tree but a folder of its own
# in the build tree, holding a link to each of the layer's source folders and
# nothing else. Linking passes the lower layers' folders on, so a layer's code
# sees its own headers and those below it: an include from a higher layer
# fails to compile, not only to link.
function(vx_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE")
  set(sources)
  foreach(folder IN LISTS arg_FOLDERS)
    vx_folder_sources(${PROJECT_SOURCE_DIR}/${folder} folder_sources)
    list(APPEND sources ${folder_sources})
  endforeach()
  list(REMOVE_ITEM sources ${arg_EXCLUDE})

  add_library(${target} STATIC ${sources})
  vx_include_folders(${target} ${arg_FOLDERS})
  get_property(below GLOBAL PROPERTY VX_TOP_LAYER)
  if(below)
    target_link_libraries(${target} PUBLIC ${below})
  endif()
  set_property(GLOBAL PROPERTY VX_TOP_LAYER ${target})
  vx_target_defaults(${target})
endfunction()

# The sources of a folder and of its sub-folders, but for a sub-folder with a
# CMakeLists.txt of its own, which builds a target apart (a demo, a tool).
function(vx_folder_sources folder out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE own_builds ${folder}/*/CMakeLists.txt)
  foreach(build IN LISTS own_builds)
    get_filename_component(apart ${build} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${apart}/")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Lets the target and its users include "<folder>/x.h" for the given source
# folders only, through links in an include directory of the target's own.
function(vx_include_folders target)
  set(include_dir ${PROJECT_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${include_dir})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${include_dir}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${include_dir})
endfunction()
