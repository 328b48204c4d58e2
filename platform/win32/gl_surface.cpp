// The Win32 backend's GL surface: the steps on GDI's pixel formats and WGL's contexts, on the
// device context the form's window keeps for its life.
#include "platform/gl_surface.h"

#include "platform/win32/native_window.h"

namespace platform {
namespace {

PIXELFORMATDESCRIPTOR DescriptorOf(const PixelFormatRequest& request) {
  PIXELFORMATDESCRIPTOR descriptor{};
  descriptor.nSize = sizeof descriptor;
  descriptor.nVersion = 1;
  descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  descriptor.iPixelType = PFD_TYPE_RGBA;
  descriptor.cColorBits = request.colorBits;
  descriptor.cDepthBits = request.depthBits;
  descriptor.iLayerType = PFD_MAIN_PLANE;
  return descriptor;
}

HGLRC ContextOf(GLContext context) { return static_cast<HGLRC>(context); }

}  // namespace

bool GLSurface::ChooseNativePixelFormat(const PixelFormatRequest& request) {
  // A pixel format belongs to a device context: the window is made here, still hidden.
  if (!form_->CreateNativeWindow(true)) return false;
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
  form_->Native()->pixelFormat = ::ChoosePixelFormat(DeviceContextOf(*form_), &descriptor);
  return form_->Native()->pixelFormat != 0;
}

bool GLSurface::SetNativePixelFormat(const PixelFormatRequest& request) {
  NativeWindow* native = form_->Native();
  if (native == nullptr || native->pixelFormat == 0) return false;
  if (native->pixelFormatSet) return true;  // a window's pixel format is set once for its life
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
  native->pixelFormatSet =
      ::SetPixelFormat(native->deviceContext, native->pixelFormat, &descriptor) != FALSE;
  return native->pixelFormatSet;
}

GLContext GLSurface::CreateNativeContext() { return wglCreateContext(DeviceContextOf(*form_)); }

bool GLSurface::MakeNativeContextCurrent(GLContext context) {
  return wglMakeCurrent(DeviceContextOf(*form_), ContextOf(context)) != FALSE;
}

void GLSurface::SwapNativeBuffers() { ::SwapBuffers(DeviceContextOf(*form_)); }

GLContext GLSurface::CurrentContext() { return wglGetCurrentContext(); }

void GLSurface::ReleaseCurrent() { wglMakeCurrent(nullptr, nullptr); }

void GLSurface::DeleteContext(GLContext context) {
  if (context != nullptr) wglDeleteContext(ContextOf(context));
}

}  // namespace platform
