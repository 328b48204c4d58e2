// Setting the pixel format where a window takes it when it is made (SDL2's windows, a page's
// canvas): the step makes the form's window with an OpenGL surface, and succeeds on a window
// that already has one.
#include "platform/backend.h"
#include "platform/form.h"

namespace platform {

bool SetNativePixelFormat(Form& form, const PixelFormatRequest&) {
  if (form.Native() != nullptr) return form.HasOpenGLSurface();
  return form.CreateNativeWindow(true);
}

}  // namespace platform
