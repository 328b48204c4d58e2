# Building the page with Debian's emscripten: its own platform file does the work; the tests run
# under node, which needs --no-experimental-fetch to run emcc's output (node 18 and later).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
find_program(PARTICLES_NODE NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PARTICLES_NODE};--no-experimental-fetch"
    CACHE STRING "Runs the test programs" FORCE)
# Bitmap loading reports a refused file by an exception the texture build catches: C++ exceptions
# must be caught in the page too (Emscripten leaves catching off by default).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# The release build is optimised across all of its code at once (link-time optimisation), which
# makes the page smaller and its frames faster; for speed rather than size (-Oz), since -O3's
# frames take some two thirds of -Oz's time for 0.4 KB more gzip'd.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O3 -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-O3 -flto")
