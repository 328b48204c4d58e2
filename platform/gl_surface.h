// A window's OpenGL drawing surface and its rendering contexts, over the window system's OpenGL
// binding (the backend's: platform/backend.h).
// Implemented, each as its own step with its own failure:
//   ChoosePixelFormat - find a pixel format that offers the request;
//   SetPixelFormat    - give the window's surface that format;
//   CreateContext     - create a rendering context for the surface (left not current);
//   MakeCurrent       - make that context current on this thread; given none (after a failed
//                       CreateContext), leave none current, which succeeds as WGL's does.
// Also presenting (SwapBuffers), releasing the current context and deleting one.
// Left out: choosing among several formats, sharing contexts, swap-interval control (the driver's
// default stands).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/form.h"

namespace platform {

// The sizes a window's surface must offer, as minimums. The surface is always a double-buffered
// RGBA one in the window's main plane that OpenGL draws into; only the sizes vary.
struct PixelFormatRequest {
  std::uint8_t colorBits = 0;  // red, green and blue together
  std::uint8_t depthBits = 0;
};

// A rendering context, as the backend's OpenGL binding names it; null for none.
using GLContext = void*;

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

  // The context current on this thread; null for none.
  static GLContext CurrentContext();
  // Leaves no context current on this thread.
  static void ReleaseCurrent();
  static void DeleteContext(GLContext context);

 private:
  explicit GLSurface(Form* form) : form_(form) {}

  // False for a surface of no form, or for a step a test asked to fail (platform/test_hooks.h),
  // before the system is asked.
  bool MayTry(std::string_view step) const;

  Form* form_ = nullptr;
};

}  // namespace platform
