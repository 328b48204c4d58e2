// The Win32 backend's application: the window class's lifetime and the message loop's steps.
#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/test_hooks.h"
#include "platform/win32/error_text.h"
#include "platform/win32/native_window.h"

namespace platform {

// Win32 leaves the window class unused: its desktop matches a window with its shortcut by the
// program's file.
void StartWindowSystem(const std::string&) {
  if (!RegisterFormClass()) {
    throw Exception("Cannot register the window class: " + LastErrorText());
  }
}

void StopWindowSystem() { UnregisterFormClass(); }

bool HandleNextPendingEvent() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  test_hooks::NoteEventHandled();
  if (message.message == WM_QUIT) {
    TerminateApplication();
    return true;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

void WaitForEvents() {
  // A wait that fails would return at once, every turn: the loop would spin at full speed.
  if (!WaitMessage()) throw Exception("Cannot wait for messages: " + LastErrorText());
}

}  // namespace platform
