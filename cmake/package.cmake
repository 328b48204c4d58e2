# The Debian package (scripts/package.sh): CPack's DEB generator, with the runtime dependencies
# computed from the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME particles)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Particles developers <maintainers@users.noreply.c-seed-0b29dc3e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated cloud of glowing particles, steered from the keyboard")
# The package's long description; the summary above is its first line.
set(CPACK_PACKAGE_DESCRIPTION "One window filled with an animated cloud of 1000 glowing particles, drawn
with OpenGL. Each particle is a small textured square, tinted with one of
twelve pastel colours and blended additively, so overlapping particles
brighten one another. Every particle fades out over its life and is reborn
at the centre with a new random velocity; gravity pulls on it.

The keys move the view nearer or farther, change the speed and the gravity,
tilt the direction in which particles are reborn, throw them all out in a new
burst and switch on a colour cycle. Runs on X11 and Wayland.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PARTICLES_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is for the target's architecture, which dpkg names from the compiler's
# multiarch triple (aarch64-linux-gnu: arm64); CPack would name the build machine's.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
# What dpkg-shlibdeps cannot see, since SDL opens it only at run time: the OpenGL dispatch
# libraries, libGL.so.1 for X11 and libEGL.so.1 for Wayland. Without libgl1 the program finds no
# OpenGL on X and opens no window at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
# The drivers behind the dispatch libraries are the machine's choice: Mesa's (llvmpipe where
# there is no GPU) or a GPU vendor's own, so Mesa's are recommended, which apt installs by
# default, rather than required. SDL's X11 message boxes draw with X core fonts, and without them
# a box cannot be shown.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xfonts-base")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
