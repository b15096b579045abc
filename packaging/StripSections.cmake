# Run by cpack on the staged files: drops the .comment and .note sections that
# a plain strip leaves in the programs, as Debian's own tools do.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KORVALE_BINDIR}/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND "${CPACK_KORVALE_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
