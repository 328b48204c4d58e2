// Setting the pixel format where a window takes it when it is made (SDL2's windows, a page's
// canvas): the step makes the form's window with an OpenGL surface, and succeeds on a window
// that already has one.
#include "platform/backend.h"
#include "platform/form.h"

namespace platform {

bool SetNativePixelFormat(Form& form, const PixelFormatRequest&, std::string& failure) {
  if (form.Native() != nullptr) {
    if (!form.HasOpenGLSurface()) failure = "the window was made without an OpenGL surface";
    return form.HasOpenGLSurface();
  }
  if (form.CreateNativeWindow(true, &failure)) return true;
  failure = "cannot make the window with an OpenGL surface: " + failure;
  return false;
}

}  // namespace platform
