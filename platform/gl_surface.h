// A window's OpenGL drawing surface and its rendering contexts, over SDL2's GL functions.
// Implemented, each as its own step with its own failure:
//   ChoosePixelFormat - load the OpenGL library and request the format's attributes;
//   SetPixelFormat    - create the window's native surface with that format (on X11 the visual
//                       is fixed when a window is made, so this is where a format can be refused);
//   CreateContext     - create a rendering context for the surface (left not current);
//   MakeCurrent       - make that context current on this thread.
// Also presenting (SwapBuffers), releasing the current context and deleting one.
// Left out: choosing among several formats, sharing contexts, swap-interval control (the driver's
// default stands).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/form.h"

namespace platform {

// The sizes a window's surface must offer, as minimums. The surface is always a double-buffered
// RGBA one in the window's main plane that OpenGL draws into; only the sizes vary.
struct PixelFormatRequest {
  std::uint8_t colorBits = 0;  // red, green and blue together
  std::uint8_t depthBits = 0;
};

using GLContext = SDL_GLContext;

class GLSurface {
 public:
  GLSurface() = default;
  // The drawing surface of a form's window, obtained once and kept for the window's life.
  static GLSurface Of(Form& form) { return GLSurface(&form); }

  bool ChoosePixelFormat(const PixelFormatRequest& request);
  bool SetPixelFormat(const PixelFormatRequest& request);
  GLContext CreateContext();
  bool MakeCurrent(GLContext context);
  void SwapBuffers();

  // Leaves no context current on this thread.
  static void ReleaseCurrent();
  static void DeleteContext(GLContext context);

 private:
  explicit GLSurface(Form* form) : form_(form) {}
  Form* form_ = nullptr;
};

}  // namespace platform
