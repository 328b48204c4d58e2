// The Win32 backend's GL surface: the steps on GDI's pixel formats and WGL's contexts, on the
// device context the form's window keeps for its life. A step's failure is the function that
// refused, with Windows' wording of its error where it gives one.
#include "common/gl_api.h"
#include "platform/backend.h"
#include "platform/win32/error_text.h"
#include "platform/win32/native_window.h"
#include "renderer/strip_batch.h"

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

// What refused, and why where Windows says: GDI's pixel-format calls leave no error code when
// no format matches.
std::string Refusal(const char* function) {
  const DWORD code = GetLastError();
  return code != ERROR_SUCCESS ? std::string(function) + ": " + ErrorText(code)
                               : std::string(function) + " refused";
}

}  // namespace

// A pixel format belongs to a device context: the window's.
bool PixelFormatIsChosenOnAWindow() { return true; }

bool ChooseNativePixelFormat(NativeWindow* native, const PixelFormatRequest& request,
                             std::string& failure) {
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
  SetLastError(ERROR_SUCCESS);
  native->pixelFormat = ::ChoosePixelFormat(native->deviceContext, &descriptor);
  if (native->pixelFormat == 0) failure = Refusal("ChoosePixelFormat");
  return native->pixelFormat != 0;
}

bool SetNativePixelFormat(NativeWindow& native, const PixelFormatRequest& request,
                          std::string& failure) {
  if (native.pixelFormat == 0) {
    failure = "no pixel format was chosen for the window";
    return false;
  }
  if (native.pixelFormatSet) return true;  // a window's pixel format is set once for its life
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
  SetLastError(ERROR_SUCCESS);
  native.pixelFormatSet =
      ::SetPixelFormat(native.deviceContext, native.pixelFormat, &descriptor) != FALSE;
  if (!native.pixelFormatSet) failure = Refusal("SetPixelFormat");
  return native.pixelFormatSet;
}

GLContext CreateNativeContext(NativeWindow& native, std::string& failure) {
  SetLastError(ERROR_SUCCESS);
  const HGLRC context = wglCreateContext(native.deviceContext);
  if (context == nullptr) failure = Refusal("wglCreateContext");
  return context;
}

bool MakeNativeContextCurrent(NativeWindow& native, GLContext context, std::string& failure) {
  SetLastError(ERROR_SUCCESS);
  const bool made = wglMakeCurrent(native.deviceContext, ContextOf(context)) != FALSE;
  if (!made) failure = Refusal("wglMakeCurrent");
  return made;
}

// The batching layer draws the strips it keeps before the frame is shown.
void SwapNativeBuffers(NativeWindow& native) {
  renderer::FlushBatch();
  ::SwapBuffers(native.deviceContext);
}

GLContext CurrentNativeContext() { return wglGetCurrentContext(); }

void ReleaseNativeContext() { wglMakeCurrent(nullptr, nullptr); }

void DeleteNativeContext(GLContext context) { wglDeleteContext(ContextOf(context)); }

}  // namespace platform
