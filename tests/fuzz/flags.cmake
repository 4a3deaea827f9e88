# The fuzz build (MOBBITY_FUZZ): everything compiled with libFuzzer's coverage instrumentation under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets of tests/fuzz. It needs clang
# with its libFuzzer runtime; with any other compiler the targets are skipped and the build goes on.
include(CheckCXXSourceCompiles)

set(MOBBITY_FUZZ_READY OFF)
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(STATUS "MOBBITY_FUZZ: the fuzz targets need clang with libFuzzer (this is ${CMAKE_CXX_COMPILER_ID}); "
                 "skipped. Configure with CXX=clang++ CC=clang, or run scripts/fuzz.")
  return()
endif()

set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer,address,undefined")
set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=fuzzer,address,undefined")
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
]] MOBBITY_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT MOBBITY_HAVE_LIBFUZZER)
  message(STATUS "MOBBITY_FUZZ: ${CMAKE_CXX_COMPILER} cannot link -fsanitize=fuzzer (on Debian: apt-get install "
                 "clang libclang-rt-dev); the fuzz targets are skipped.")
  return()
endif()

set(MOBBITY_FUZZ_READY ON)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
