# Every dependency is a Debian package; scripts/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
# glTF models (header-only API over a shared library in Debian).
find_package(TinyGLTF CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(recastnavigation INTERFACE)
target_include_directories(recastnavigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recastnavigation INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Video playback (Debian's FFmpeg 5.1).
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
find_package(OpenAL REQUIRED)

if(FIVELOCKS_WINDOW)
  find_package(SDL2 CONFIG REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
endif()

if(FIVELOCKS_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(FIVELOCKS_BENCH)
  find_package(benchmark REQUIRED)
endif()
