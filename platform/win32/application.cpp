// The Win32 backend's application: the window class's lifetime and the message loop.
#include "platform/application.h"

#include "platform/exception.h"
#include "platform/win32/error_text.h"
#include "platform/win32/native_window.h"

namespace platform {

void Application::Initialize() {
  if (!RegisterFormClass()) {
    throw Exception("Cannot register the window class: " + LastErrorText());
  }
  initialized_ = true;
}

void Application::StopWindowSystem() { UnregisterFormClass(); }

void Application::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->Show();
  MSG message;
  while (!terminated_) {
    while (!terminated_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        Terminate();
        break;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (terminated_) break;
    bool done = true;
    if (OnIdle) OnIdle(done);
    if (!done) continue;
    // A wait that fails would return at once, every turn: the loop would spin at full speed.
    if (!WaitMessage()) throw Exception("Cannot wait for messages: " + LastErrorText());
  }
  DestroyForms();
}

}  // namespace platform
