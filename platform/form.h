// A top-level window with the notifications a form handler needs, over the window system's own
// windows (the backend's: platform/backend.h).
// Implemented: creation (OnCreate, after construction), resize (OnResize, also when first shown),
// paint (OnPaint, whenever the window system asks for the window to be drawn, and when first
// shown where the system would not ask soon), key-down with auto-repeat and virtual-key codes
// (OnKeyDown), destruction (OnDestroy, while the native window still exists), a lost OpenGL
// context given back (OnGLContextRestored), the active-window query, the client size in pixels,
// close, and the window's icon (Icon).
// Left out: mouse input, menus, child controls, the window colour fill before painting (an OpenGL
// window has no background of its own). How each backend differs: its native_window.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/virtual_keys.h"
#include "platform/form_placement.h"

namespace platform {

// Modifier keys held with a key press, as a key handler's signature takes them. No backend
// reports them: the program's keys are plain keys.
struct ShiftState {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The backend's window behind a form; only the backend knows what it holds and how it ends.
struct NativeWindow;
struct NativeWindowDeleter {
  void operator()(NativeWindow* window) const;
};

class Form {
 public:
  explicit Form(FormPlacement placement);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::function<void()> OnCreate;
  std::function<void()> OnResize;
  std::function<void()> OnPaint;
  std::function<void(VirtualKey key)> OnKeyDown;
  std::function<void()> OnDestroy;
  // The window's OpenGL context is back after the window system took it away for a while (a web
  // page's lost WebGL context): everything made on it is gone and must be made again. Only the
  // web backend loses contexts; meanwhile the form is not active.
  std::function<void()> OnGLContextRestored;
  // The window's icon, taken when the native window is made.
  IconImage Icon;

  // Makes the native window, hidden, ready for an OpenGL surface when asked; false, with the
  // system's reason in `failure` when given, when the window system refuses. Does nothing once a
  // window exists.
  bool CreateNativeWindow(bool withOpenGL, std::string* failure = nullptr);
  NativeWindow* Native() const { return native_.get(); }
  bool HasOpenGLSurface() const;

  // Shows the window, creating a plain one if none exists yet, and reports its size.
  void Show();
  // Asks the application to end when this is its main form; otherwise does nothing.
  void Close();
  // True while the window is the active one, the one that takes the keyboard, and not minimized.
  bool Active() const;
  // The client area in pixels (on high-density screens, the drawable size).
  int ClientWidth() const;
  int ClientHeight() const;

  // OnDestroy, then the native window goes, unhooked from the form first so that nothing it
  // reports while it is destroyed reaches a handler; called by the application before deleting
  // the form.
  void Destroy();

 private:
  // What a backend hands over of the window's events (platform/backend.h).
  friend void FormResized(Form& form);
  friend void FormPaintRequested(Form& form);
  friend void FormCloseRequested(Form& form);
  friend void FormKeyPressed(Form& form, VirtualKey key);
  friend void FormGLContextRestored(Form& form);

  const FormPlacement placement_;
  std::unique_ptr<NativeWindow, NativeWindowDeleter> native_;
  bool shown_ = false;  // Show has run: from then on the window's resizes reach OnResize
};

}  // namespace platform
