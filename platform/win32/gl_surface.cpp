// The Win32 backend's GL surface: the steps on GDI's pixel formats and WGL's contexts, on the
// device context the form's window keeps for its life.
#include "platform/gl_surface.h"

#include "platform/backend.h"
#include "platform/form.h"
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

HGLRC ContextOf(NativeGLContext context) { return static_cast<HGLRC>(context); }

}  // namespace

bool ChooseNativePixelFormat(Form& form, const PixelFormatRequest& request) {
  // A pixel format belongs to a device context: the window is made here, still hidden.
  if (!form.CreateNativeWindow(true)) return false;
  NativeWindow& native = *form.Native();
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
  native.pixelFormat = ::ChoosePixelFormat(native.deviceContext, &descriptor);
  return native.pixelFormat != 0;
}

bool SetNativePixelFormat(Form& form, const PixelFormatRequest& request) {
  NativeWindow* native = form.Native();
  if (native == nullptr || native->pixelFormat == 0) return false;
  if (native->pixelFormatSet) return true;  // a window's pixel format is set once for its life
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
  native->pixelFormatSet =
      ::SetPixelFormat(native->deviceContext, native->pixelFormat, &descriptor) != FALSE;
  return native->pixelFormatSet;
}

NativeGLContext CreateNativeContext(NativeWindow& native) {
  return wglCreateContext(native.deviceContext);
}

bool MakeNativeContextCurrent(NativeWindow& native, NativeGLContext context) {
  return wglMakeCurrent(native.deviceContext, ContextOf(context)) != FALSE;
}

void SwapNativeBuffers(NativeWindow& native) { ::SwapBuffers(native.deviceContext); }

NativeGLContext CurrentNativeContext() { return wglGetCurrentContext(); }

void ReleaseNativeContext() { wglMakeCurrent(nullptr, nullptr); }

void DeleteNativeContext(NativeGLContext context) { wglDeleteContext(ContextOf(context)); }

}  // namespace platform
