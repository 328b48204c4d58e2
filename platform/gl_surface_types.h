// What the GL surface (gl_surface.h) and the backends beneath it (backend.h) both name: the pixel
// format a window's surface is asked for, and a rendering context.
#pragma once

#include <cstdint>

namespace platform {

// The sizes a window's surface must offer, as minimums. The surface is always a double-buffered
// RGBA one in the window's main plane that OpenGL draws into; only the sizes vary.
struct PixelFormatRequest {
  std::uint8_t colorBits = 0;  // red, green and blue together
  std::uint8_t depthBits = 0;
};

// A rendering context, as the backend's OpenGL binding names it; null for none.
using GLContext = void*;

}  // namespace platform
