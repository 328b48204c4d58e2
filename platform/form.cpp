// What every backend's form shares: its placement, close, handler calls and destruction.
#include "platform/form.h"

#include "platform/application.h"
#include "platform/backend.h"

namespace platform {

Form::Form(FormPlacement placement) : placement_(std::move(placement)) {}

void Form::Close() {
  if (TheApplication().MainForm() == this) TheApplication().Terminate();
}

void NativeWindowDeleter::operator()(NativeWindow* native) const {
  // The form is going: what the window reports while it is destroyed reaches no handler.
  UnhookForm(*native);
  DestroyNativeWindow(native);
}

void Form::Destroy() {
  Notify(OnDestroy);
  native_.reset();
}

void Form::Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

void Form::NotifyKeyDown(VirtualKey key, ShiftState shift) {
  if (key != NoVirtualKey && OnKeyDown) OnKeyDown(key, shift);
}

}  // namespace platform
