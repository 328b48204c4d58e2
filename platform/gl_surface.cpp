// What every backend's GL surface shares: each step fails, before the system is asked, for a
// surface of no form or when a test asked it to fail; the window is made with its OpenGL surface
// where the system wants it, for choosing the format (Win32) or as the format is set (SDL2, the
// page); the rest is the backend's (platform/backend.h), which it asks for a context only once the
// form's window has its OpenGL surface. The reason of every failed step is written here, in one
// line, the same on every build.
#include "platform/gl_surface.h"

#include "platform/backend.h"
#include "platform/problem_report.h"
#include "platform/test_hooks.h"

namespace platform {
namespace {

// Whether a step succeeded; writes why not.
bool Holds(bool succeeded, const std::string& failure) {
  if (!succeeded) ReportProblem(failure);
  return succeeded;
}

}  // namespace

bool GLSurface::MayTry(std::string_view step, std::string& failure) const {
  if (form_ == nullptr) {
    failure = "the OpenGL surface belongs to no window";
    return false;
  }
  if (test_hooks::StepFails(step)) {
    failure = "the test build fails the \"" + std::string(step) + "\" step (PARTICLES_FAIL_STEP)";
    return false;
  }
  return true;
}

bool GLSurface::ChoosePixelFormat(const PixelFormatRequest& request) {
  std::string failure;
  if (!Holds(MayTry("choose", failure), failure)) return false;
  NativeWindow* native = nullptr;
  if (PixelFormatIsChosenOnAWindow()) {
    // The format is the window's: the window is made here, still hidden.
    if (!form_->CreateNativeWindow(true, &failure)) {
      return Holds(false, "cannot make the window: " + failure);
    }
    native = form_->Native();
  }
  return Holds(ChooseNativePixelFormat(native, request, failure), failure);
}

bool GLSurface::SetPixelFormat(const PixelFormatRequest& request) {
  std::string failure;
  if (!Holds(MayTry("set", failure), failure)) return false;
  if (!PixelFormatIsChosenOnAWindow()) {
    // The window takes the format as it is made, here; one made already must have been made so.
    if (form_->Native() == nullptr && !form_->CreateNativeWindow(true, &failure)) {
      return Holds(false, "cannot make the window with an OpenGL surface: " + failure);
    }
    if (!form_->HasOpenGLSurface()) {
      return Holds(false, "the window was made without an OpenGL surface");
    }
  }
  if (form_->Native() == nullptr) return Holds(false, "no pixel format was chosen for the window");
  return Holds(SetNativePixelFormat(*form_->Native(), request, failure), failure);
}

GLContext GLSurface::CreateContext() {
  std::string failure;
  if (!Holds(MayTry("create", failure), failure)) return nullptr;
  // Without a surface the pixel-format step that failed has said why.
  if (!form_->HasOpenGLSurface()) return nullptr;
  GLContext context = CreateNativeContext(*form_->Native(), failure);
  Holds(context != nullptr, failure);
  return context;
}

bool GLSurface::MakeCurrent(GLContext context) {
  std::string failure;
  if (!Holds(MayTry("current", failure), failure)) return false;
  // As WGL's wglMakeCurrent does with no context: none is current afterwards, and that is no
  // failure; after CreateContext has failed, that one failure is all there is to report.
  if (context == nullptr) {
    ReleaseCurrent();
    return true;
  }
  if (form_->Native() == nullptr) failure = "the window of the OpenGL surface is gone";
  return Holds(
      form_->Native() != nullptr && MakeNativeContextCurrent(*form_->Native(), context, failure),
      failure);
}

void GLSurface::SwapBuffers() {
  if (form_ == nullptr || !form_->HasOpenGLSurface()) return;
  SwapNativeBuffers(*form_->Native());
  test_hooks::NoteFramePresented();
}

GLContext GLSurface::CurrentContext() { return CurrentNativeContext(); }

void GLSurface::ReleaseCurrent() { ReleaseNativeContext(); }

void GLSurface::DeleteContext(GLContext context) {
  if (context != nullptr) DeleteNativeContext(context);
}

}  // namespace platform
