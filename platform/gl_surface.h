// A window's OpenGL drawing surface and its rendering contexts, over the window system's OpenGL
// binding (the backend's: platform/backend.h).
// Implemented, each as its own step with its own failure, whose reason (the system's) is written
// on standard error in one line; a step that cannot run because an earlier one failed (no surface
// for a context) writes none of its own:
//   ChoosePixelFormat - find a pixel format that offers the request;
//   SetPixelFormat    - give the window's surface that format;
//   CreateContext     - create a rendering context for the surface (left not current);
//   MakeCurrent       - make that context current on this thread; given none (after a failed
//                       CreateContext), leave none current, which succeeds as WGL's does.
// Also presenting (SwapBuffers), releasing the current context and deleting one.
// Left out: choosing among several formats, sharing contexts, swap-interval control (the driver's
// default stands).
#pragma once

#include <string>
#include <string_view>

#include "platform/form.h"
#include "platform/gl_surface_types.h"

namespace platform {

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

  // False, with the reason in `failure`, for a surface of no form, or for a step a test asked to
  // fail (platform/test_hooks.h), before the system is asked.
  bool MayTry(std::string_view step, std::string& failure) const;

  Form* form_ = nullptr;
};

}  // namespace platform
