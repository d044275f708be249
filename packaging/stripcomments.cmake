# Run by CPack on the staged files: the compiler's version notes (.comment) are of no use in the
# package, and CPack's strip keeps them.
file(GLOB_RECURSE velko_binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so")
foreach(binary IN LISTS velko_binaries)
  execute_process(COMMAND objcopy --remove-section=.comment ${binary} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy failed on ${binary}")
  endif()
endforeach()
