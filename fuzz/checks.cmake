# The fuzz checks as a library: the libFuzzer targets and the corpus test both use it.
include_guard(GLOBAL)
add_library(korvale_fuzz_checks STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FuzzCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParseFieldNumberCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatFieldNumberCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComputePressureDropCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchCsvCheck.cpp)
korvale_warnings(korvale_fuzz_checks)
target_include_directories(korvale_fuzz_checks PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvale_fuzz_checks PUBLIC korvale_core korvale_batch)
