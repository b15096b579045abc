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

# IEEE arithmetic whatever flags the user gives: on a compile line these come
# after CMAKE_CXX_FLAGS and the build type's flags, so each undoes a fast-math
# option given there. Exact transformations (two-sum, two-product) are only
# exact as written, so nothing is reassociated, fused into a multiply-add or
# replaced by a reciprocal, and infinities, NaNs and the sign of zero are kept.
# clang's -ffp-model=precise comes first, since it would allow contraction.
set(KORVALE_IEEE_FLAGS -fno-fast-math -fno-unsafe-math-optimizations -fno-associative-math -fno-reciprocal-math
    -fno-finite-math-only -fsigned-zeros -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(PREPEND KORVALE_IEEE_FLAGS -ffp-model=precise)
  list(APPEND KORVALE_IEEE_FLAGS -fno-approx-func -fhonor-infinities -fhonor-nans)
  # clang says when -ffp-model=precise overrides a user's -ffp-model=fast; that
  # is the point here, and it is no error even with -Werror.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-Woverriding-option KORVALE_CLANG_OVERRIDING_OPTION)
  check_cxx_compiler_flag(-Woverriding-t-option KORVALE_CLANG_OVERRIDING_T_OPTION)
  if(KORVALE_CLANG_OVERRIDING_OPTION)
    list(APPEND KORVALE_IEEE_FLAGS -Wno-overriding-option)
  elseif(KORVALE_CLANG_OVERRIDING_T_OPTION)
    list(APPEND KORVALE_IEEE_FLAGS -Wno-overriding-t-option)
  endif()
else()
  list(APPEND KORVALE_IEEE_FLAGS -ftrapping-math -fno-single-precision-constant)
endif()

# -Ofast links crtfastmath.o into every program, whatever follows it: its start-up
# code flushes subnormal numbers to zero for the whole process, which no compile
# option undoes, so such a build is refused. -ffast-math and
# -funsafe-math-optimizations link it too, but their negations below drop it.
function(korvale_refuse_fast_math_start_up)
  set(variables CMAKE_CXX_FLAGS CMAKE_C_FLAGS CMAKE_EXE_LINKER_FLAGS CMAKE_SHARED_LINKER_FLAGS)
  foreach(config IN LISTS CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES)
    string(TOUPPER ${config} config)
    list(APPEND variables CMAKE_CXX_FLAGS_${config} CMAKE_C_FLAGS_${config} CMAKE_EXE_LINKER_FLAGS_${config})
  endforeach()
  foreach(variable IN LISTS variables)
    if(" ${${variable}} " MATCHES " -Ofast ")
      message(FATAL_ERROR "${variable} holds -Ofast, which links start-up code that flushes subnormal numbers "
                          "to zero, and the pure core's results would differ: use -O3 instead")
    endif()
  endforeach()
endfunction()

# A library of the pure core (numeric/, form/, calc/). The options are PUBLIC:
# the core's headers hold inline arithmetic that its users compile.
function(korvale_pure_library target)
  korvale_warnings(${target})
  target_compile_options(${target} PUBLIC "$<$<COMPILE_LANGUAGE:C,CXX>:${KORVALE_IEEE_FLAGS}>")
  target_link_options(${target} INTERFACE -fno-fast-math -fno-unsafe-math-optimizations)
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
