// The web backend's form: the page's canvas, sized in CSS pixels with a drawing buffer of device
// pixels that follows its box, and the page's key, focus, visibility and canvas-size changes as its
// notifications.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/web/event_turns.h"
#include "platform/web/key_translation.h"
#include "platform/web/native_window.h"
#include "renderer/webgl_renderer.h"

namespace platform {
namespace {

// Only the focus and keys (which come with it) change what the idle hook looks at: other events
// start no animation frames, so that none runs while the page has no focus.
constexpr bool ResumeIdleTurns = true;
constexpr bool LeaveIdleTurns = false;

// The page's callbacks are each given the form's native window, which knows its form.
NativeWindow& NativeOf(void* userData) { return *static_cast<NativeWindow*>(userData); }

bool CanvasExists() {
  return EM_ASM_INT({ return document.querySelector(UTF8ToString($0)) != null; }, CanvasSelector) !=
         0;
}

void ShowCanvas(bool shown) {
  EM_ASM({ document.querySelector(UTF8ToString($0)).style.visibility = $1 ? 'visible' : 'hidden'; },
         CanvasSelector, shown);
}

// The canvas's largest CSS size is the form's client size; the page's style scales it down,
// keeping its proportions, where the viewport has less room, and fills the screen in full screen.
void SetLargestCssSize(int width, int height) {
  EM_ASM(
      {
        var style = document.querySelector(UTF8ToString($0)).style;
        style.setProperty('--client-width', $1 + 'px');
        style.setProperty('--client-ratio', $1 / $2);
        style.aspectRatio = $1 + ' / ' + $2;
      },
      CanvasSelector, width, height);
}

// Gives the canvas's drawing buffer the size of its box in device pixels; true when that changed
// its size.
bool FitDrawingBuffer(NativeWindow& native, int width, int height) {
  if (width == native.bufferWidth && height == native.bufferHeight) return false;
  native.bufferWidth = width;
  native.bufferHeight = height;
  emscripten_set_canvas_element_size(CanvasSelector, width, height);
  return true;
}

// The canvas's CSS size as laid out now, times the device pixel ratio.
void FitDrawingBufferToLayout(NativeWindow& native) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(CanvasSelector, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  FitDrawingBuffer(native, static_cast<int>(std::lround(cssWidth * ratio)),
                   static_cast<int>(std::lround(cssHeight * ratio)));
}

// Reports the canvas's CSS size times the device pixel ratio to particlesCanvasResized whenever
// either changes: the size with the viewport, the page's layout and full screen (a
// ResizeObserver), the ratio with a zoom or a move to a screen of another density, where the size
// may stay (a media query of the current resolution, asked anew after each change).
EM_JS(void, WatchCanvasSize, (const char* selector, void* native), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var watch = {resolution : null};
  function report() {
    var box = canvas.getBoundingClientRect();
    _particlesCanvasResized(native, Math.round(box.width * devicePixelRatio),
                            Math.round(box.height * devicePixelRatio));
  }
  function watchResolution() {
    if (watch.resolution) watch.resolution.removeEventListener('change', resolutionChanged);
    watch.resolution = window.matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
    watch.resolution.addEventListener('change', resolutionChanged);
  }
  function resolutionChanged() {
    watchResolution();
    report();
  }
  watch.size = new ResizeObserver(report);
  watch.size.observe(canvas);
  watchResolution();
  watch.stop = function() {
    watch.size.disconnect();
    watch.resolution.removeEventListener('change', resolutionChanged);
  };
  Module.canvasSizeWatch = watch;
});

EM_JS(void, StopWatchingCanvasSize, (), {
  if (Module.canvasSizeWatch) Module.canvasSizeWatch.stop();
  Module.canvasSizeWatch = null;
});

EM_BOOL DeliverKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
  const VirtualKey key = TranslateKey(event->code);
  const bool taken = FormTakesKey(event->code, event->ctrlKey || event->altKey || event->metaKey);
  HandleBrowserEvent([&] { FormKeyPressed(*NativeOf(userData).form, key); }, ResumeIdleTurns);
  return taken ? EM_TRUE : EM_FALSE;  // true: the browser's own action is prevented
}

EM_BOOL DeliverFocusChange(int eventType, const EmscriptenFocusEvent*, void* userData) {
  NativeWindow& native = NativeOf(userData);
  native.focused = eventType == EMSCRIPTEN_EVENT_FOCUS;
  HandleBrowserEvent([] {}, native.focused);
  return EM_FALSE;
}

EM_BOOL DeliverVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
  if (event->hidden) return EM_FALSE;
  HandleBrowserEvent([&] { FormPaintRequested(*NativeOf(userData).form); }, LeaveIdleTurns);
  return EM_FALSE;
}

// Whether the page's pause control holds the program still.
bool PageHoldsStill() {
  return EM_ASM_INT({ return Module.paused ? 1 : 0; }) != 0;
}

// The page calls Module.pauseChanged when its pause control is pressed.
EM_JS(void, WatchPauseControl, (void* native), {
  Module.pauseChanged = native ? function() { _particlesPauseChanged(native); } : null;
});

// Hands the page's events to `native`'s form from now on; none, with null.
void ListenToPage(NativeWindow* native) {
  const bool listening = native != nullptr;
  WatchPauseControl(native);
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, native, false, listening ? DeliverKeyDown : nullptr);
  emscripten_set_focus_callback(window, native, false, listening ? DeliverFocusChange : nullptr);
  emscripten_set_blur_callback(window, native, false, listening ? DeliverFocusChange : nullptr);
  emscripten_set_visibilitychange_callback(native, false,
                                           listening ? DeliverVisibilityChange : nullptr);
  if (listening) {
    WatchCanvasSize(CanvasSelector, native);
  } else {
    StopWatchingCanvasSize();
  }
}

}  // namespace

// A new size of the canvas in device pixels. Setting the drawing buffer's size clears it: as on
// the desktop, where a resize comes with an expose, a paint follows, with or without the focus.
extern "C" EMSCRIPTEN_KEEPALIVE void particlesCanvasResized(void* native, int width, int height) {
  NativeWindow& resized = NativeOf(native);
  HandleBrowserEvent(
      [&] {
        if (!FitDrawingBuffer(resized, width, height)) return;
        FormResized(*resized.form);
        FormPaintRequested(*resized.form);
      },
      LeaveIdleTurns);
}

// The page's pause control pressed: standing still is what the form does without the focus.
extern "C" EMSCRIPTEN_KEEPALIVE void particlesPauseChanged(void* native) {
  NativeWindow& paused = NativeOf(native);
  paused.paused = PageHoldsStill();
  HandleBrowserEvent([] {}, !paused.paused);
}

void UnhookNativeWindow(NativeWindow&) { ListenToPage(nullptr); }

// The canvas belongs to the page and stays, showing the last frame.
void DestroyNativeWindow(NativeWindow* native) { delete native; }

// The page's icon is its own (the program's page: its manifest's), not the form's.
NativeWindow* CreateNativeWindow(Form& form, const FormPlacement& placement, const IconImage&,
                                 bool withOpenGL, std::string& failure) {
  if (!CanvasExists()) {
    failure = "the page has no canvas";
    return nullptr;
  }
  auto* native = new NativeWindow;
  native->form = &form;
  native->withOpenGL = withOpenGL;
  // No focus event comes when the page loads: the page says whether it has the focus.
  native->focused = EM_ASM_INT({ return document.hasFocus(); }) != 0;
  native->paused = PageHoldsStill();
  ShowCanvas(false);
  SetLargestCssSize(placement.clientWidth, placement.clientHeight);
  FitDrawingBufferToLayout(*native);
  ListenToPage(native);
  return native;
}

bool NativeWindowHasOpenGLSurface(const NativeWindow& native) { return native.withOpenGL; }

void ShowNativeWindow(NativeWindow&) { ShowCanvas(true); }

// A canvas shows only what is drawn into it: the first paint is the shared form's, as the
// desktop's expose of a newly shown window.
bool StartFirstPaint(NativeWindow&) { return true; }

// Without its context the canvas cannot be drawn: no idle turns until the context is back.
bool NativeWindowActive(const NativeWindow& native) {
  return native.focused && !native.paused && !webgl::state.contextLost;
}

DrawableSize NativeDrawableSize(const NativeWindow& native) {
  return DrawableSize{native.bufferWidth, native.bufferHeight};
}

}  // namespace platform
