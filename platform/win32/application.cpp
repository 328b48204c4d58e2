// The Win32 backend's application: the window class's lifetime and the message loop's steps.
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

bool Application::HandlePendingEvents() {
  MSG message;
  while (!terminated_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      Terminate();
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return !terminated_;
}

void Application::WaitForEvents() {
  // A wait that fails would return at once, every turn: the loop would spin at full speed.
  if (!WaitMessage()) throw Exception("Cannot wait for messages: " + LastErrorText());
}

}  // namespace platform
