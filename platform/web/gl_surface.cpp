// The web backend's GL surface: the steps on the HTML5 API's WebGL contexts, drawn through the
// page's own renderer (webgl_calls.h). The pixel format is the WebGL context's attributes: RGB of
// 8 bits a channel, no alpha, a depth buffer (WebGL gives at least 16 bits), no stencil, no
// antialiasing, and a drawing buffer the browser may clear once it has shown it. The pixel format
// is set as the canvas is taken (the shared SetPixelFormat takes it). A lost context (a reset
// graphics processor, a browser short of memory) makes the form inactive, so that no frames run
// (the renderer keeps whether it is lost), and the page says so (page.js); the restore is allowed,
// and once the browser gives the context back the renderer starts on it again, the form's
// OnGLContextRestored runs and a paint follows.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/web/event_turns.h"
#include "platform/web/native_window.h"
#include "renderer/strip_batch.h"
#include "renderer/webgl_renderer.h"

namespace platform {
namespace {

constexpr int WebGLColorBits = 24;
constexpr int WebGLLeastDepthBits = 16;

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE HandleOf(GLContext context) {
  return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<std::intptr_t>(context));
}

GLContext ContextOf(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle) {
  return reinterpret_cast<GLContext>(static_cast<std::intptr_t>(handle));
}

// How the HTML5 API said no, for a failure's reason.
std::string Refusal(EMSCRIPTEN_RESULT result) {
  return result < 0 ? " (the HTML5 API's result " + std::to_string(result) + ")" : "";
}

bool BrowserOffersWebGL() {
  return EM_ASM_INT({ return typeof WebGLRenderingContext != 'undefined'; }) != 0;
}

NativeWindow& NativeOf(void* userData) { return *static_cast<NativeWindow*>(userData); }

EM_BOOL ContextLost(int, const void*, void*) {
  webgl::NoteContextLost(true);
  return EM_TRUE;  // prevents the browser's default, which is never to give the context back
}

EM_BOOL ContextRestored(int, const void*, void* userData) {
  NativeWindow& native = NativeOf(userData);
  Form& form = *native.form;
  webgl::NoteContextLost(false);
  if (!webgl::StartOnCurrentContext()) return EM_FALSE;
  // Everything made on the context went with it; the canvas shows nothing until drawn again.
  // Without the focus that paint is all: no animation frames until the focus comes back.
  HandleBrowserEvent([&] { FormGLContextRestored(form); }, NativeWindowActive(native));
  return EM_FALSE;
}

}  // namespace

bool PixelFormatIsChosenOnAWindow() { return false; }

// The window took its pixel format as it was made.
bool SetNativePixelFormat(NativeWindow&, const PixelFormatRequest&, std::string&) { return true; }

bool ChooseNativePixelFormat(NativeWindow*, const PixelFormatRequest& request,
                             std::string& failure) {
  if (!BrowserOffersWebGL()) {
    failure = "the browser offers no WebGL";
    return false;
  }
  if (request.colorBits > WebGLColorBits || request.depthBits > WebGLLeastDepthBits) {
    failure = "WebGL offers " + std::to_string(WebGLColorBits) + "-bit colour and a " +
              std::to_string(WebGLLeastDepthBits) + "-bit depth buffer, less than asked for";
    return false;
  }
  return true;
}

GLContext CreateNativeContext(NativeWindow& native, std::string& failure) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  // The renderer uses no WebGL extension: none is switched on to take memory in the browser.
  attributes.enableExtensionsByDefault = EM_FALSE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle =
      emscripten_webgl_create_context(CanvasSelector, &attributes);
  if (handle <= 0) {
    failure = "the browser gives the canvas no WebGL context" + Refusal(handle);
    return nullptr;
  }
  emscripten_set_webglcontextlost_callback(CanvasSelector, &native, false, ContextLost);
  emscripten_set_webglcontextrestored_callback(CanvasSelector, &native, false, ContextRestored);
  return ContextOf(handle);
}

bool MakeNativeContextCurrent(NativeWindow&, GLContext context, std::string& failure) {
  const EMSCRIPTEN_RESULT made = emscripten_webgl_make_context_current(HandleOf(context));
  if (made != EMSCRIPTEN_RESULT_SUCCESS) {
    failure = "the browser cannot make the WebGL context current" + Refusal(made);
    return false;
  }
  if (webgl::StartOnCurrentContext()) return true;
  // A context the renderer cannot draw with is left current no more than a refused one is.
  emscripten_webgl_make_context_current(0);
  failure = "WebGL refuses the renderer's shaders";
  return false;
}

// The browser shows the canvas once the event that drew it returns: presenting is drawing what
// is still kept.
void SwapNativeBuffers(NativeWindow&) { renderer::FlushBatch(); }

GLContext CurrentNativeContext() { return ContextOf(emscripten_webgl_get_current_context()); }

void ReleaseNativeContext() {
  renderer::FlushBatch();
  emscripten_webgl_make_context_current(0);
}

void DeleteNativeContext(GLContext context) {
  emscripten_set_webglcontextlost_callback(CanvasSelector, nullptr, false, nullptr);
  emscripten_set_webglcontextrestored_callback(CanvasSelector, nullptr, false, nullptr);
  emscripten_webgl_destroy_context(HandleOf(context));
}

}  // namespace platform
