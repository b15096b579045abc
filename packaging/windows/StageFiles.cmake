# Lays out the files the installer and the zip hold, in one folder STAGE:
# the two programs, stripped; the pipe catalogue's series in pipes/, as they
# are; the README and the licences as text files with Windows line ends. Run
# by the build as
#   cmake -DSTAGE=... -DPROGRAMS=a.exe;b.exe -DSTRIP=... -DSOURCE_DIR=...
#         -DRUNTIME_COPYRIGHTS=file;... -DPIPE_FILES=file;... -P StageFiles.cmake
foreach(variable STAGE PROGRAMS STRIP SOURCE_DIR RUNTIME_COPYRIGHTS PIPE_FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "StageFiles.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})

foreach(program IN LISTS PROGRAMS)
  cmake_path(GET program FILENAME name)
  execute_process(COMMAND ${STRIP} -o ${STAGE}/${name} ${program} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${STRIP} could not strip ${program}")
  endif()
endforeach()

# Beside the programs, where they look for the installed catalogue.
file(MAKE_DIRECTORY ${STAGE}/pipes)
file(COPY ${PIPE_FILES} DESTINATION ${STAGE}/pipes)

# Notepad before Windows 10 1903 reads a file without a byte-order mark in
# the ANSI code page, so a text with Chinese in it carries one.
string(ASCII 239 187 191 utf8_bom)

function(write_text name text bom)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  if(bom)
    set(text "${utf8_bom}${text}")
  endif()
  file(WRITE ${STAGE}/${name} "${text}")
endfunction()

# The README without its pictures, which a text file cannot show.
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX REPLACE "(^|\n)!\\[[^\n]*\\]\\([^\n]*\\)\n\n?" "\\1" readme "${readme}")
write_text(README.txt "${readme}" ON)

# The user guide in Chinese, which the finish page and F1 open.
file(READ ${SOURCE_DIR}/packaging/guide/使用说明.txt guide)
write_text(使用说明.txt "${guide}" ON)

file(READ ${SOURCE_DIR}/LICENSE licence)
write_text(LICENSE.txt "${licence}" OFF)

# What else the programs are made of, each part's licence as its Debian
# package states it. The Windows programs carry no font: the system draws
# their texts in its own.
set(rule "================================================================================")
set(notices "Korvale for Windows: the licences of what else it is made of
=============================================================

korvale.exe and korvale-batch.exe are Korvale's own work, under the licence in
LICENSE.txt, and are linked with the run-time libraries of the compiler they
are built with (Debian's mingw-w64 cross compiler): the GCC run-time libraries
(libstdc++, libgcc, libssp), under the GNU General Public License version 3
with the GCC Runtime Library Exception, and the mingw-w64 run-time and its
winpthreads library, under the licences named in their part below. Each
text follows, as the Debian packages the programs are built from state it.
")
foreach(file IN LISTS RUNTIME_COPYRIGHTS)
  file(READ ${file} text)
  cmake_path(GET file PARENT_PATH folder)
  cmake_path(GET folder FILENAME package)
  string(APPEND notices "\n${rule}\nThe Debian package ${package}\n${rule}\n\n${text}")
endforeach()
write_text(THIRD-PARTY-LICENSES.txt "${notices}" OFF)
