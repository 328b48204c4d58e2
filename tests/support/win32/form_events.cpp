// A form's window events on the Windows build: the window messages Windows sends for a new size,
// a close button and a key.
#include "tests/support/form_events.h"

#include <windows.h>

#include "platform/win32/native_window.h"

namespace testing_support {

void ResizeWindow(platform::Form& form, int width, int height) {
  const HWND window = form.Native()->window;
  RECT bounds{}, client{};
  GetWindowRect(window, &bounds);
  GetClientRect(window, &client);
  const int frameWidth = (bounds.right - bounds.left) - client.right;
  const int frameHeight = (bounds.bottom - bounds.top) - client.bottom;
  SetWindowPos(window, nullptr, 0, 0, width + frameWidth, height + frameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AskToClose(platform::Form& form) { PostMessageW(form.Native()->window, WM_CLOSE, 0, 0); }

void PressKey(platform::Form& form, VirtualKey key) {
  const LPARAM scanCode = key == VK_ESCAPE ? 0x01 : 0x3B;
  PostMessageW(form.Native()->window, WM_KEYDOWN, key, LPARAM{1} | scanCode << 16);
}

}  // namespace testing_support
