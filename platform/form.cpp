// What every backend's form shares: its placement, close and handler calls.
#include "platform/form.h"

#include "platform/application.h"

namespace platform {

Form::Form(FormPlacement placement) : placement_(std::move(placement)) {}

void Form::Close() {
  if (TheApplication().MainForm() == this) TheApplication().Terminate();
}

void Form::Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

void Form::NotifyKeyDown(VirtualKey key, ShiftState shift) {
  if (key != NoVirtualKey && OnKeyDown) OnKeyDown(key, shift);
}

}  // namespace platform
