// The event loop's shape, the same wherever the system lets the program wait for its next event:
// handle what is pending, call the idle hook, and sleep when the hook is content.
#include "platform/application.h"

namespace platform {

void Application::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->Show();
  while (HandlePendingEvents()) {
    bool done = true;
    if (OnIdle) OnIdle(done);
    if (done) WaitForEvents();
  }
  DestroyForms();
}

}  // namespace platform
