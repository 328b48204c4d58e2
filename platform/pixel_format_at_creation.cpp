// Setting the pixel format where a window takes it when it is made (SDL2's windows, a page's
// canvas): the step makes the form's window with an OpenGL surface, and succeeds on a window
// that already has one. Why the window could not be made is written to standard error.
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/problem_report.h"

namespace platform {

bool SetNativePixelFormat(Form& form, const PixelFormatRequest&) {
  if (form.Native() != nullptr) return form.HasOpenGLSurface();
  std::string failure;
  if (form.CreateNativeWindow(true, &failure)) return true;
  ReportProblem("cannot make the window with an OpenGL surface: " + failure);
  return false;
}

}  // namespace platform
