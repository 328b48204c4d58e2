// What the Win32 backend keeps for a form: its window, the device context the window class gives
// it for its whole life (CS_OWNDC), and the pixel format chosen and set for OpenGL.
#pragma once

#include <windows.h>

#include "platform/form.h"

namespace platform {

struct NativeWindow {
  HWND window = nullptr;
  HDC deviceContext = nullptr;
  int pixelFormat = 0;  // chosen by ChoosePixelFormat; 0 for none
  bool pixelFormatSet = false;
  bool shown = false;
};

// The window and device context of a form; null while it has none.
HWND WindowOf(const Form& form);
HDC DeviceContextOf(const Form& form);

// Registers the forms' window class; false (with GetLastError's reason) when Windows refuses.
bool RegisterFormClass();
void UnregisterFormClass();

}  // namespace platform
