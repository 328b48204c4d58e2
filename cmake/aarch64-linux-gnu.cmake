# Cross-building for 64-bit ARM Linux (Raspberry Pi 4 and 5, ARM laptops) with Debian's
# crossbuild-essential-arm64 and the arm64 development packages beside the build machine's own
# (multiarch): CMake finds them in /usr/lib/aarch64-linux-gnu by the compiler's architecture.
# Test programs run under qemu-user, with the arm64 libraries' loader from the same folders.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# pkg-config reads the arm64 libraries' .pc files, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static;-L;/)
