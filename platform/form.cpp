// The form's native window and the translation of SDL window and key events into its handlers.
#include "platform/form.h"

#include "platform/application.h"
#include "platform/exception.h"
#include "platform/key_translation.h"

namespace platform {

Form::Form(FormPlacement placement) : placement_(std::move(placement)) {}

Form::~Form() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool Form::CreateNativeWindow(bool withOpenGL) {
  if (window_ != nullptr) return true;
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (withOpenGL) flags |= SDL_WINDOW_OPENGL;
  window_ = SDL_CreateWindow(placement_.caption.c_str(), placement_.left, placement_.top,
                             placement_.clientWidth, placement_.clientHeight, flags);
  return window_ != nullptr;
}

bool Form::HasOpenGLSurface() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL) != 0;
}

void Form::Show() {
  if (window_ == nullptr && !CreateNativeWindow(false)) {
    throw Exception(std::string("Cannot create the window: ") + SDL_GetError());
  }
  SDL_ShowWindow(window_);
  Notify(OnResize);
  // A Wayland compositor shows a surface only once it has a frame, and sends no expose before:
  // the first paint comes from here, as an X server's expose of a newly mapped window would.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0) Notify(OnPaint);
}

void Form::Close() {
  if (TheApplication().MainForm() == this) TheApplication().Terminate();
}

bool Form::Active() const { return window_ != nullptr && SDL_GetKeyboardFocus() == window_; }

int Form::ClientWidth() const {
  int width = 0;
  if (window_ != nullptr) SDL_GetWindowSizeInPixels(window_, &width, nullptr);
  return width;
}

int Form::ClientHeight() const {
  int height = 0;
  if (window_ != nullptr) SDL_GetWindowSizeInPixels(window_, nullptr, &height);
  return height;
}

void Form::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Notify(OnResize);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      Notify(OnPaint);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Close();
      break;
    default:
      break;
  }
}

void Form::HandleKeyDown(const SDL_KeyboardEvent& event) {
  VirtualKey key = TranslateScancode(event.keysym.scancode);
  if (key == NoVirtualKey || !OnKeyDown) return;
  ShiftState shift;
  shift.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
  shift.control = (event.keysym.mod & KMOD_CTRL) != 0;
  shift.alt = (event.keysym.mod & KMOD_ALT) != 0;
  OnKeyDown(key, shift);
}

void Form::Destroy() {
  Notify(OnDestroy);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void Form::Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace platform
