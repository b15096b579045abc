# Run by cpack on the staged files, before it packs them.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")

if(NOT CPACK_KORVALE_COMPLETE)
  message(FATAL_ERROR "The package needs the manual pages and the PNG icons: install scdoc and "
                      "librsvg2-bin (tools/install-deps) and configure again with KORVALE_MANUALS_AND_ICONS=ON")
endif()

# Drop the .comment and .note sections that a plain strip leaves in the
# programs, as Debian's own tools do.
file(GLOB programs "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KORVALE_BINDIR}/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND "${CPACK_KORVALE_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()

# Directories made on the way take the builder's umask; a package wants 0755.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${stage}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
