// The web backend's form: the page's canvas, sized in CSS pixels with a drawing buffer of device
// pixels, and the page's key, focus, visibility and resize events as its notifications.
#include "platform/form.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/web/event_turns.h"
#include "platform/web/key_translation.h"
#include "platform/web/native_window.h"

namespace platform {
namespace {

// Only the focus and keys (which come with it) change what the idle hook looks at: other events
// start no animation frames, so that none runs while the page has no focus.
constexpr bool ResumeIdleTurns = true;
constexpr bool LeaveIdleTurns = false;

Form& FormOf(void* userData) { return *static_cast<Form*>(userData); }

bool CanvasExists() {
  return EM_ASM_INT({ return document.querySelector(UTF8ToString($0)) != null; }, CanvasSelector) !=
         0;
}

void ShowCanvas(bool shown) {
  EM_ASM({ document.querySelector(UTF8ToString($0)).style.visibility = $1 ? 'visible' : 'hidden'; },
         CanvasSelector, shown);
}

// The page's icon (the shell's <link rel="icon">) from the form's icon, as a PNG data URL.
void GivePageIcon(const IconImage& icon) {
  if (icon.rgba == nullptr || icon.width <= 0 || icon.height <= 0) return;
  EM_ASM(
      {
        var canvas = document.createElement('canvas');
        canvas.width = $1;
        canvas.height = $2;
        var context = canvas.getContext('2d');
        var image = context.createImageData($1, $2);
        image.data.set(HEAPU8.subarray($0, $0 + $1 * $2 * 4));
        context.putImageData(image, 0, 0);
        var link = document.querySelector('link[rel="icon"]');
        if (link) link.href = canvas.toDataURL('image/png');
      },
      icon.rgba, icon.width, icon.height);
}

// Gives the canvas's drawing buffer the CSS size times the device pixel ratio; true when that
// changed its size.
bool FitDrawingBuffer(NativeWindow& native) {
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = static_cast<int>(std::lround(native.cssWidth * ratio));
  const int height = static_cast<int>(std::lround(native.cssHeight * ratio));
  if (width == native.bufferWidth && height == native.bufferHeight) return false;
  native.bufferWidth = width;
  native.bufferHeight = height;
  emscripten_set_canvas_element_size(CanvasSelector, width, height);
  return true;
}

EM_BOOL DeliverKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
  const VirtualKey key = TranslateKey(event->code);
  ShiftState shift;
  shift.shift = event->shiftKey;
  shift.control = event->ctrlKey;
  shift.alt = event->altKey;
  const bool taken = FormTakesKey(event->code, shift.control || shift.alt || event->metaKey);
  HandleBrowserEvent([&] { FormOf(userData).NotifyKeyDown(key, shift); }, ResumeIdleTurns);
  return taken ? EM_TRUE : EM_FALSE;  // true: the browser's own action is prevented
}

EM_BOOL DeliverFocusChange(int eventType, const EmscriptenFocusEvent*, void* userData) {
  NativeWindow* native = FormOf(userData).Native();
  native->focused = eventType == EMSCRIPTEN_EVENT_FOCUS;
  HandleBrowserEvent([] {}, native->focused);
  return EM_FALSE;
}

EM_BOOL DeliverVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
  if (event->hidden) return EM_FALSE;
  HandleBrowserEvent([&] { Form::Notify(FormOf(userData).OnPaint); }, LeaveIdleTurns);
  return EM_FALSE;
}

// The device pixel ratio changes with the page's zoom, which resizes the window in CSS pixels.
EM_BOOL DeliverResize(int, const EmscriptenUiEvent*, void* userData) {
  Form& form = FormOf(userData);
  HandleBrowserEvent(
      [&] {
        if (FitDrawingBuffer(*form.Native())) Form::Notify(form.OnResize);
      },
      LeaveIdleTurns);
  return EM_FALSE;
}

void ListenToPage(Form* form) {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, form, false, form != nullptr ? DeliverKeyDown : nullptr);
  emscripten_set_focus_callback(window, form, false,
                                form != nullptr ? DeliverFocusChange : nullptr);
  emscripten_set_blur_callback(window, form, false, form != nullptr ? DeliverFocusChange : nullptr);
  emscripten_set_resize_callback(window, form, false, form != nullptr ? DeliverResize : nullptr);
  emscripten_set_visibilitychange_callback(form, false,
                                           form != nullptr ? DeliverVisibilityChange : nullptr);
}

}  // namespace

void UnhookNativeWindow(NativeWindow&) { ListenToPage(nullptr); }

// The canvas belongs to the page and stays, showing the last frame.
void DestroyNativeWindow(NativeWindow* native) { delete native; }

NativeWindow* CreateNativeWindow(Form& form, const FormPlacement& placement, const IconImage& icon,
                                 bool withOpenGL, std::string& failure) {
  if (!CanvasExists()) {
    failure = "the page has no canvas";
    return nullptr;
  }
  auto* native = new NativeWindow;
  native->withOpenGL = withOpenGL;
  // No focus event comes when the page loads: the page says whether it has the focus.
  native->focused = EM_ASM_INT({ return document.hasFocus(); }) != 0;
  native->cssWidth = placement.clientWidth;
  native->cssHeight = placement.clientHeight;
  ShowCanvas(false);
  emscripten_set_element_css_size(CanvasSelector, native->cssWidth, native->cssHeight);
  FitDrawingBuffer(*native);
  ListenToPage(&form);
  GivePageIcon(icon);
  return native;
}

bool NativeWindowHasOpenGLSurface(const NativeWindow& native) { return native.withOpenGL; }

void ShowNativeWindow(NativeWindow&) { ShowCanvas(true); }

// A canvas shows only what is drawn into it: the first paint comes from here, as the desktop's
// expose of a newly shown window.
void StartFirstPaint(NativeWindow&, Form& form) { Form::Notify(form.OnPaint); }

bool NativeWindowActive(const NativeWindow& native) { return native.focused; }

DrawableSize NativeDrawableSize(const NativeWindow& native) {
  return DrawableSize{native.bufferWidth, native.bufferHeight};
}

}  // namespace platform
