# Helpers shared by every folder's CMakeLists.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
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

function(fivelocks_warnings target)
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
