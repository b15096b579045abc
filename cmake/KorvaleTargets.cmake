# What every target of the project is built with. Each add_library and
# add_executable is followed by korvale_warnings(); korvale_check_warnings()
# at the end of the top-level file refuses a target that was left out.

# The warnings every target is built with, and -Werror with KORVALE_WERROR.
# -Wconversion and -Wsign-conversion keep every narrowing visible: the diameter
# field is single precision on purpose, and nothing else may be by accident.
# Only C and C++ take them: a target may hold a resource script too.
set(KORVALE_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
function(korvale_warnings target)
  set(warnings ${KORVALE_WARNING_FLAGS} $<$<BOOL:${KORVALE_WERROR}>:-Werror>)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C,CXX>:${warnings}>")
  set_property(TARGET ${target} PROPERTY KORVALE_WARNINGS ON)
endfunction()

# A library of the pure core (numeric/, form/, calc/). Exact transformations
# (two-sum, two-product) are only exact as written: a multiply-add fused by the
# compiler would change their bits on processors with FMA. PUBLIC, since the
# core's headers hold some of them inline.
function(korvale_pure_library target)
  korvale_warnings(${target})
  target_compile_options(${target} PUBLIC -ffp-contract=off)
endfunction()

# Makes the headers of `paths` (folders of the source tree, such as form or
# platform/qt, or single headers) includable by `target` under their paths
# from the root ("form/ParseFieldNumber.h"), and with PUBLIC or INTERFACE by
# what links it. The target's include root holds links to those headers and
# nothing else, so a target reaches only what it names and what the targets
# it links name: an include of a layer above fails to compile. A subfolder is
# a folder of its own (naming platform does not bring platform/qt).
function(korvale_include_folders target scope)
  string(TOLOWER ${scope} kind)
  set(root ${PROJECT_BINARY_DIR}/include/${target}-${kind})
  file(REMOVE_RECURSE ${root})
  foreach(path IN LISTS ARGN)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${path})
      file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${path}/*.h)
      set(folder ${path})
    else()
      file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${path})
      get_filename_component(folder ${path} DIRECTORY)
    endif()
    if(NOT headers)
      message(FATAL_ERROR "korvale_include_folders(${target}): no header at ${path}")
    endif()
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Stops the configuration when a target of `dir` or below was built without
# korvale_warnings(). Folders outside the source tree (GoogleTest's sources,
# built for Windows) are others' code.
function(korvale_check_warnings dir)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${dir} NORMALIZE inside)
  if(NOT inside)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(warned ${target} KORVALE_WARNINGS)
      if(NOT warned)
        message(FATAL_ERROR "target ${target} (${dir}) is built without korvale_warnings()")
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    korvale_check_warnings(${subdirectory})
  endforeach()
endfunction()
