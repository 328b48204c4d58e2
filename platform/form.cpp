// What every backend's form shares: its placement, creation guard, showing, the queries and
// destruction, over the backend's window, and the window events the backend hands over, with the
// rules about which reach the handlers (platform/backend.h); a close is the application's to end
// it or not (application.cpp).
#include "platform/form.h"

#include "platform/backend.h"
#include "platform/exception.h"

namespace platform {
namespace {

void Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

Form::Form(FormPlacement placement) : placement_(std::move(placement)) {}

bool Form::CreateNativeWindow(bool withOpenGL, std::string* failure) {
  if (native_ != nullptr) return true;
  std::string reason;
  native_.reset(platform::CreateNativeWindow(*this, placement_, Icon, withOpenGL, reason));
  if (native_ == nullptr && failure != nullptr) *failure = reason;
  return native_ != nullptr;
}

bool Form::HasOpenGLSurface() const {
  return native_ != nullptr && NativeWindowHasOpenGLSurface(*native_);
}

void Form::Show() {
  std::string failure;
  if (!CreateNativeWindow(false, &failure)) throw Exception("Cannot create the window: " + failure);
  ShowNativeWindow(*native_);
  // Sizes the system reports while the window is made and shown come before this one.
  shown_ = true;
  Notify(OnResize);
  if (StartFirstPaint(*native_)) Notify(OnPaint);
}

bool Form::Active() const { return native_ != nullptr && NativeWindowActive(*native_); }

int Form::ClientWidth() const {
  return native_ != nullptr ? NativeDrawableSize(*native_).width : 0;
}

int Form::ClientHeight() const {
  return native_ != nullptr ? NativeDrawableSize(*native_).height : 0;
}

void NativeWindowDeleter::operator()(NativeWindow* native) const {
  // The form is going: what the window reports while it is destroyed reaches no handler.
  UnhookNativeWindow(*native);
  DestroyNativeWindow(native);
}

void Form::Destroy() {
  Notify(OnDestroy);
  native_.reset();
}

void FormResized(Form& form) {
  if (form.shown_) Notify(form.OnResize);
}

void FormPaintRequested(Form& form) { Notify(form.OnPaint); }

void FormKeyPressed(Form& form, VirtualKey key) {
  if (key != NoVirtualKey && form.OnKeyDown) form.OnKeyDown(key);
}

void FormGLContextRestored(Form& form) {
  Notify(form.OnGLContextRestored);
  Notify(form.OnPaint);
}

}  // namespace platform
