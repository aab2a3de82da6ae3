# Helpers shared by every folder's CMakeLists.

# ccache when it is installed, unless the build names a launcher of its own. ccache only caches a
# file compiled against a precompiled header (below) when told to overlook __DATE__/__TIME__ and
# the header's macros and timestamps; otherwise every such file would miss.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(ccache_launcher ${CCACHE_PROGRAM})
  if(FIVELOCKS_PRECOMPILED_HEADERS)
    set(ccache_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  endif()
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
endif()

# Our own code builds with every warning on; library headers come in as system headers through
# their imported targets, so they do not trip this. Warnings are errors where we control the
# compiler (the presets and CI, FIVELOCKS_WARNINGS_AS_ERRORS); a plain build with a distribution's
# flags and compiler only reports them, so a new compiler's new warning never breaks it.
#
# GCC 12 reports overlaps that cannot happen when it inlines `"text" + std::string` at -O3
# (its bugs 105329 and 105651, mended in GCC 13). They stay visible as warnings but do not fail
# the build: write such joins with append() when one shows.
set(fivelocks_not_errors "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(fivelocks_not_errors "-Wno-error=restrict")
endif()

# The library headers nearly every file of ours parses (the standard library, glm, nlohmann/json,
# and GoogleTest for the tests) are precompiled once per build and reused by every target:
# fivelocks_precompiled() makes the two donor targets after the dependencies are found, and
# fivelocks_warnings() below points each target at one of them. The compiler falls back to the
# plain headers wherever a precompiled one does not fit. On in the development, sanitizer and fuzz
# presets; off for the release preset and a plain build, which therefore also catch a missing
# #include. (GCC 12 loses the system-header quiet for its false string-overlap warnings inside
# precompiled headers, and at -O3 those are many.)
set(fivelocks_precompiled_headers
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string>
  <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>
  <nlohmann/json.hpp>)

# The presets also build in unity mode (CMAKE_UNITY_BUILD: eight source files of a target compiled
# as one), which parses the headers once per batch and halves a full build; a changed file rebuilds
# its whole batch (configure with -DCMAKE_UNITY_BUILD=OFF for a build of one file at a time). Files
# of one batch share their file-local names: when a new file's helper clashes with a neighbour's
# ("redefinition of ..." in a unity_*.cxx), give the helper a name of its own, or list the file in
# its folder's CMakeLists with SKIP_UNITY_BUILD_INCLUSION. A plain build compiles file by file.

function(fivelocks_precompiled)
  if(NOT FIVELOCKS_PRECOMPILED_HEADERS)
    return()
  endif()
  set(empty ${PROJECT_BINARY_DIR}/fivelocks_precompiled.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// Builds nothing: only the precompiled headers.\n")
  add_library(fivelocks_precompiled STATIC ${empty})
  target_link_libraries(fivelocks_precompiled PRIVATE glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(fivelocks_precompiled PRIVATE ${fivelocks_precompiled_headers})
  fivelocks_warning_flags(fivelocks_precompiled)
  if(FIVELOCKS_TESTS)
    add_library(fivelocks_precompiled_tests STATIC ${empty})
    target_link_libraries(fivelocks_precompiled_tests PRIVATE glm::glm nlohmann_json::nlohmann_json GTest::gmock)
    target_precompile_headers(fivelocks_precompiled_tests PRIVATE
      ${fivelocks_precompiled_headers} <gtest/gtest.h> <gmock/gmock.h>)
    fivelocks_warning_flags(fivelocks_precompiled_tests)
  endif()
endfunction()

# Every target of ours: the warnings, and the precompiled headers (the tests' set for a target
# that links GoogleTest or the test helpers, so call this after target_link_libraries). A target
# compiled with code-generation flags of its own (-fPIC, another -O) cannot use the shared header
# (-Winvalid-pch fails the build): give it the property DISABLE_PRECOMPILE_HEADERS ON.
function(fivelocks_warnings target)
  fivelocks_warning_flags(${target})
  if(NOT TARGET fivelocks_precompiled)
    return()
  endif()
  set(donor fivelocks_precompiled)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(TARGET fivelocks_precompiled_tests AND libs AND "${libs}" MATCHES "(^|;)(GTest::|fivelocks_testsupport)")
    set(donor fivelocks_precompiled_tests)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

function(fivelocks_warning_flags target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Wno-missing-field-initializers
    # clang (the fuzz preset) has no -Wshadow=local
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<BOOL:${FIVELOCKS_WARNINGS_AS_ERRORS}>:-Werror>
    $<$<BOOL:${FIVELOCKS_WARNINGS_AS_ERRORS}>:${fivelocks_not_errors}>)
endfunction()

# One static library per folder. Sources are every .cpp under DIR.
# fivelocks_library(NAME DIR <dir> [DEPS <targets...>] [RECURSE])
function(fivelocks_library name)
  cmake_parse_arguments(ARG "RECURSE" "DIR" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  fivelocks_warnings(${name})
endfunction()

# One test executable per folder of tests/.
# fivelocks_test(NAME DIR <dir> DEPS <targets...>)
function(fivelocks_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fivelocks_testsupport GTest::gtest_main GTest::gmock)
  fivelocks_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "FIVELOCKS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

function(fivelocks_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  fivelocks_warnings(${name})
endfunction()
