// What every backend's GL surface shares: each step fails, before the system is asked, for a
// surface of no form or when a test asked it to fail; the rest is the backend's.
#include "platform/gl_surface.h"

#include "platform/test_hooks.h"

namespace platform {

bool GLSurface::MayTry(std::string_view step) const {
  return form_ != nullptr && !test_hooks::StepFails(step);
}

bool GLSurface::ChoosePixelFormat(const PixelFormatRequest& request) {
  return MayTry("choose") && ChooseNativePixelFormat(request);
}

bool GLSurface::SetPixelFormat(const PixelFormatRequest& request) {
  return MayTry("set") && SetNativePixelFormat(request);
}

GLContext GLSurface::CreateContext() {
  if (!MayTry("create") || !form_->HasOpenGLSurface()) return nullptr;
  return CreateNativeContext();
}

bool GLSurface::MakeCurrent(GLContext context) {
  return context != nullptr && MayTry("current") && MakeNativeContextCurrent(context);
}

void GLSurface::SwapBuffers() {
  if (form_ != nullptr && form_->HasOpenGLSurface()) SwapNativeBuffers();
}

}  // namespace platform
