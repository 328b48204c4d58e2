// A top-level window with the notifications a form handler needs, over an SDL2 window.
// Implemented: creation (OnCreate, after construction), resize (OnResize, also when first shown),
// paint (OnPaint, on expose; on Wayland also when first shown, since a surface there is neither
// shown nor exposed before its first frame), key-down with auto-repeat and virtual-key codes
// (OnKeyDown), destruction (OnDestroy, while the native window still exists), the active-window
// query (keyboard focus), the client size in pixels, and close. Left out: mouse input, menus, child
// controls, the window colour fill before painting (an OpenGL window has no background of its own).
// The native window is created when its pixel format is applied (the X11 visual is chosen when a
// window is made), or as a plain window when it is first shown without one.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "common/virtual_keys.h"

namespace platform {

// Modifier keys held with a key press.
struct ShiftState {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// Where a form opens and how big its client area is, in screen pixels.
struct FormPlacement {
  int left;
  int top;
  int clientWidth;
  int clientHeight;
  std::string caption;
};

class Form {
 public:
  explicit Form(FormPlacement placement);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::function<void()> OnCreate;
  std::function<void()> OnResize;
  std::function<void()> OnPaint;
  std::function<void(VirtualKey& key, ShiftState shift)> OnKeyDown;
  std::function<void()> OnDestroy;

  // Makes the native window, with an OpenGL surface when asked; false (SDL's reason in
  // SDL_GetError) when the window system refuses. Does nothing once a window exists.
  bool CreateNativeWindow(bool withOpenGL);
  SDL_Window* NativeWindow() const { return window_; }
  bool HasOpenGLSurface() const;

  // Shows the window, creating a plain one if none exists yet, and reports its size.
  void Show();
  // Asks the application to end when this is its main form; otherwise does nothing.
  void Close();
  // True while the window has the keyboard focus.
  bool Active() const;
  // The client area in pixels (on high-density screens, the drawable size).
  int ClientWidth() const;
  int ClientHeight() const;

  // Notifications from the event loop.
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKeyDown(const SDL_KeyboardEvent& event);
  // OnDestroy, then the native window goes; called by the application before deleting the form.
  void Destroy();

 private:
  static void Notify(const std::function<void()>& handler);

  FormPlacement placement_;
  SDL_Window* window_ = nullptr;
};

}  // namespace platform
