# Shared compile settings and the small helpers that keep the per-folder CMake files short.
#
# Sources are globbed per folder (CONFIGURE_DEPENDS re-globs on every build), so adding a
# file to a module or a test folder needs no CMake edit.

add_library(fw_options INTERFACE)
target_include_directories(fw_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(fw_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises false positives on coroutine frames, std::variant moves and string joins
  # ("literal" + std::string) at -O2.
  target_compile_options(fw_options INTERFACE -Wno-maybe-uninitialized
    -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
endif()
if(FW_WERROR)
  target_compile_options(fw_options INTERFACE -Werror)
endif()
if(FW_SANITIZE)
  target_compile_options(fw_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(fw_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(fw_options INTERFACE FW_SANITIZED=1)
endif()
if(FW_FUZZ)
  # Coverage for the fuzzers reaches into the engine libraries, not only the fuzz targets.
  target_compile_options(fw_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
# SDL's flags define _REENTRANT for the modules that use it; defining it everywhere keeps one
# precompiled header valid for all of them.
target_compile_definitions(fw_options INTERFACE
  _REENTRANT
  FW_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  FW_VERSION="${PROJECT_VERSION}")

# The standard library makes up most of what every file compiles; precompile the common part
# once and let every engine module and the game share it.
file(WRITE ${CMAKE_BINARY_DIR}/fw_std_pch.cpp "// precompiled standard headers\n")
add_library(fw_std_pch OBJECT ${CMAKE_BINARY_DIR}/fw_std_pch.cpp)
target_link_libraries(fw_std_pch PRIVATE fw_options)
target_precompile_headers(fw_std_pch PRIVATE
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <span> <string>
  <string_view> <unordered_map> <utility> <vector>)

# fw_module(<name> [DEPS ...] [PRIVATE_DEPS ...])
# A static library made of every .cpp in the current folder.
function(fw_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE fw_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC fw_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_precompile_headers(${name} REUSE_FROM fw_std_pch)
endfunction()

# fw_test(<name> DIR <folder> [DEPS ...] [SLOW] [DISPLAY])
# One GoogleTest executable from every .cpp in <folder>; each test case is its own CTest test,
# labelled "unit", or "slow" for whole-game runs (the sanitizer run leaves those out).
# DISPLAY marks programs whose tests draw: they need the X display that scripts/test brings,
# and skip without one.
function(fw_test name)
  cmake_parse_arguments(ARG "SLOW;DISPLAY" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE fw_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # GoogleTest's headers are the heaviest part of most test files: compile them once.
  target_precompile_headers(${name} REUSE_FROM fw_test_pch)
  # One label each: a list would not survive the trip through gtest_discover_tests.
  set(label unit)
  if(ARG_SLOW)
    set(label slow)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()

# fw_bench(<name> SOURCES ... DEPS ...)
function(fw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE fw_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# fw_fuzzer(<name> SOURCES ... DEPS ...): libFuzzer targets, only in the clang fuzz build.
function(fw_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT FW_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE fw_options ${ARG_DEPS})
endfunction()

include(GoogleTest)

# The precompiled header every test program shares (built once, with the tests' flags).
if(FW_BUILD_TESTS)
  file(WRITE ${CMAKE_BINARY_DIR}/fw_test_pch.cpp "// precompiled test headers\n")
  add_library(fw_test_pch OBJECT ${CMAKE_BINARY_DIR}/fw_test_pch.cpp)
  target_link_libraries(fw_test_pch PRIVATE fw_options GTest::gtest GTest::gmock)
  target_precompile_headers(fw_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <algorithm> <cmath> <functional> <memory> <string>
    <string_view> <vector>)
endif()
