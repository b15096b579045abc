# The batch tool's message catalogues: po/<language>.po, compiled by GNU
# gettext's msgfmt when the tool is built (base/Translation.h reads them).
find_program(KORVALE_MSGFMT msgfmt DOC "GNU gettext's catalogue compiler")
if(NOT KORVALE_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install the Debian package gettext (tools/install-deps run)")
endif()
set(KORVALE_PO_DIR ${PROJECT_SOURCE_DIR}/po)
set(KORVALE_BATCH_LANGUAGES zh_CN)

# korvale_compile_catalogue(language mo): po/<language>.po compiled to `mo`
# by a custom command of the calling directory; --check refuses a translation
# whose placeholders differ from its English text's.
function(korvale_compile_catalogue language mo)
  get_filename_component(folder ${mo} DIRECTORY)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${KORVALE_MSGFMT} --check --output-file=${mo} ${KORVALE_PO_DIR}/${language}.po
    DEPENDS ${KORVALE_PO_DIR}/${language}.po
    COMMENT "Compiling the ${language} catalogue of korvale-batch"
    VERBATIM)
endfunction()
