# Cross-building for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, the
# programs and tests run under qemu-user (qemu-user-static). Qt's aarch64
# packages are not needed: the build keeps the framework over its in-memory
# windows (KORVALE_QT_HOST off, the aarch64 preset).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

# Headers and libraries come from the cross sysroot only; programs (the host's
# cmake, python, scdoc) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs every aarch64 program through tools/qemu-run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/qemu-run)

# MPFR, the power's reference, has no cross package: Debian's arm64 one
# (dpkg --add-architecture arm64, libmpfr-dev:arm64; tools/install-deps test)
# lives in the multiarch folders beside the build machine's own headers, which
# the cross compiler must not see. Its two headers alone get a folder of
# their own; the tests find them through the cache entries tests/calc reads.
set(multiarch_lib /usr/lib/${triple})
set(multiarch_include /usr/include/${triple})
if(EXISTS ${multiarch_lib}/libmpfr.so AND EXISTS ${multiarch_lib}/libgmp.so
   AND EXISTS /usr/include/mpfr.h AND EXISTS ${multiarch_include}/gmp.h)
  set(mpfr_headers ${CMAKE_BINARY_DIR}/aarch64-mpfr-include)
  file(MAKE_DIRECTORY ${mpfr_headers})
  file(CREATE_LINK /usr/include/mpfr.h ${mpfr_headers}/mpfr.h SYMBOLIC)
  file(CREATE_LINK ${multiarch_include}/gmp.h ${mpfr_headers}/gmp.h SYMBOLIC)
  set(MPFR_INCLUDE_DIR ${mpfr_headers} CACHE PATH "MPFR's and GMP's headers for aarch64")
  set(MPFR_LIBRARY ${multiarch_lib}/libmpfr.so CACHE FILEPATH "MPFR for aarch64")
  set(GMP_LIBRARY ${multiarch_lib}/libgmp.so CACHE FILEPATH "GMP for aarch64")
endif()
