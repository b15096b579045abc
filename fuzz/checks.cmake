# The fuzz checks as a library: the libFuzzer targets and the corpus test both use it.
include_guard(GLOBAL)

# Every fuzz target, as name:check. The one list: the fuzz build makes a target
# fuzz_<name> of each, the corpus test replays fuzz/corpus/<name> through its
# check, and fuzz/run-fuzzers runs the names the fuzz build writes out.
set(KORVALE_FUZZ_TARGETS
  parse_field_number:CheckParseFieldNumber
  format_field_number:CheckFormatFieldNumber
  compute_pressure_drop:CheckComputePressureDrop
  batch_csv:CheckBatchCsv
  pipe_catalogue:CheckPipeCatalogue)

add_library(korvale_fuzz_checks STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FuzzCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParseFieldNumberCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatFieldNumberCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComputePressureDropCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchCsvCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipeCatalogueCheck.cpp)
korvale_warnings(korvale_fuzz_checks)
target_include_directories(korvale_fuzz_checks PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_BINARY_DIR}/fuzz-targets)
# The format check compares the fast ways to the digits with the plain one.
target_link_libraries(korvale_fuzz_checks PUBLIC korvale_core korvale_batch PRIVATE korvale_form_internals)

# The list for C++ ("FuzzTargets.inc": one {name, check} per target) and for
# the shell ("targets": one name a line).
set(targets_inc "// Generated from KORVALE_FUZZ_TARGETS in fuzz/checks.cmake.\n")
set(targets_txt "")
foreach(entry IN LISTS KORVALE_FUZZ_TARGETS)
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 check)
  string(APPEND targets_inc "{\"${name}\", ${check}},\n")
  string(APPEND targets_txt "${name}\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/fuzz-targets/FuzzTargets.inc CONTENT "${targets_inc}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/fuzz-targets/targets CONTENT "${targets_txt}")
