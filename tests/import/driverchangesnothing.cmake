# Runs the import driver on a fresh copy of a fixture set and fails unless the
# operation failed, copied nothing and left every file of the set as it was:
# no file added or removed, every one byte for byte the same.
#
#   cmake -DDRIVER=... -DSET=<fixture set> -DWORK=<scratch folder>
#         -DOPERATION=import|merge -DLIBRARY=<path inside the set> -P driverchangesnothing.cmake

file(REMOVE_RECURSE ${WORK})
file(COPY ${SET}/ DESTINATION ${WORK})
execute_process(COMMAND ${DRIVER} ${WORK}/w/W.vxcl ${OPERATION} ${WORK}/${LIBRARY}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "The ${OPERATION} of ${LIBRARY} succeeded:\n${out}${err}")
endif()
if(out MATCHES "Copying|Adding|Overriding")
  message(FATAL_ERROR "The ${OPERATION} of ${LIBRARY} changed the working store:\n${out}")
endif()

file(GLOB_RECURSE kept RELATIVE ${SET} ${SET}/*)
file(GLOB_RECURSE left RELATIVE ${WORK} ${WORK}/*)
list(SORT kept)
list(SORT left)
if(NOT kept STREQUAL left)
  message(FATAL_ERROR "The files of the set changed:\n  ${kept}\nbecame\n  ${left}")
endif()
foreach(name IN LISTS kept)
  file(SHA256 ${SET}/${name} before)
  file(SHA256 ${WORK}/${name} after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "${name} changed")
  endif()
endforeach()
