// The web backend's GL surface: the steps on the HTML5 API's WebGL contexts. The pixel format is
// the WebGL context's attributes: RGB of 8 bits a channel, no alpha, a depth buffer (WebGL gives
// at least 16 bits), no stencil, no antialiasing, and a drawing buffer kept between frames so
// that it can be read back after the frame (the tests do). The pixel format is set as the canvas
// is taken (platform/pixel_format_at_creation.cpp).
#include "platform/gl_surface.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "platform/backend.h"
#include "platform/web/native_window.h"
#include "platform/web/webgl_calls.h"

namespace platform {
namespace {

constexpr int WebGLColorBits = 24;
constexpr int WebGLLeastDepthBits = 16;

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE HandleOf(NativeGLContext context) {
  return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<std::intptr_t>(context));
}

NativeGLContext ContextOf(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle) {
  return reinterpret_cast<NativeGLContext>(static_cast<std::intptr_t>(handle));
}

bool BrowserOffersWebGL() {
  return EM_ASM_INT({ return typeof WebGLRenderingContext != 'undefined'; }) != 0;
}

// A context made through the HTML5 API skips the start-up that Emscripten's OpenGL 1.1 emulation
// runs for the contexts it makes itself; without it the first emulated call throws.
void StartOpenGLEmulation() {
  EM_ASM({
    if (GLctx.openGLEmulationStarted) return;
    GLctx.openGLEmulationStarted = true;
    Module.useWebGL = true;
    Module.ctx = GLctx;
    Browser.moduleContextCreatedCallbacks.forEach(function(callback) { callback(); });
  });
}

}  // namespace

bool ChooseNativePixelFormat(Form&, const PixelFormatRequest& request) {
  return BrowserOffersWebGL() && request.colorBits <= WebGLColorBits &&
         request.depthBits <= WebGLLeastDepthBits;
}

NativeGLContext CreateNativeContext(NativeWindow&) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_TRUE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle =
      emscripten_webgl_create_context(CanvasSelector, &attributes);
  return handle > 0 ? ContextOf(handle) : nullptr;
}

bool MakeNativeContextCurrent(NativeWindow&, NativeGLContext context) {
  if (emscripten_webgl_make_context_current(HandleOf(context)) != EMSCRIPTEN_RESULT_SUCCESS) {
    return false;
  }
  StartOpenGLEmulation();
  return true;
}

// The browser shows the canvas once the event that drew it returns: presenting is drawing what
// is still kept.
void SwapNativeBuffers(NativeWindow&) { webgl::FlushBatch(); }

NativeGLContext CurrentNativeContext() { return ContextOf(emscripten_webgl_get_current_context()); }

void ReleaseNativeContext() {
  webgl::FlushBatch();
  emscripten_webgl_make_context_current(0);
}

void DeleteNativeContext(NativeGLContext context) {
  emscripten_webgl_destroy_context(HandleOf(context));
}

}  // namespace platform
