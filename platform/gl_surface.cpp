// What every backend's GL surface shares: each step fails, before the system is asked, for a
// surface of no form or when a test asked it to fail; the rest is the backend's
// (platform/backend.h), which it asks only once the form's window has its OpenGL surface.
#include "platform/gl_surface.h"

#include "platform/backend.h"
#include "platform/test_hooks.h"

namespace platform {

bool GLSurface::MayTry(std::string_view step) const {
  return form_ != nullptr && !test_hooks::StepFails(step);
}

bool GLSurface::ChoosePixelFormat(const PixelFormatRequest& request) {
  return MayTry("choose") && ChooseNativePixelFormat(*form_, request);
}

bool GLSurface::SetPixelFormat(const PixelFormatRequest& request) {
  return MayTry("set") && SetNativePixelFormat(*form_, request);
}

GLContext GLSurface::CreateContext() {
  if (!MayTry("create") || !form_->HasOpenGLSurface()) return nullptr;
  return CreateNativeContext(*form_->Native());
}

bool GLSurface::MakeCurrent(GLContext context) {
  if (!MayTry("current")) return false;
  // As WGL's wglMakeCurrent does with no context: none is current afterwards, and that is no
  // failure; after CreateContext has failed, that one failure is all there is to report.
  if (context == nullptr) {
    ReleaseCurrent();
    return true;
  }
  return form_->Native() != nullptr && MakeNativeContextCurrent(*form_->Native(), context);
}

void GLSurface::SwapBuffers() {
  if (form_ != nullptr && form_->HasOpenGLSurface()) SwapNativeBuffers(*form_->Native());
}

GLContext GLSurface::CurrentContext() { return CurrentNativeContext(); }

void GLSurface::ReleaseCurrent() { ReleaseNativeContext(); }

void GLSurface::DeleteContext(GLContext context) {
  if (context != nullptr) DeleteNativeContext(context);
}

}  // namespace platform
