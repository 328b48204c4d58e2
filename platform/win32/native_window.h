// What the Win32 backend keeps for a form: its window, the device context the window class gives
// it for its whole life (CS_OWNDC), and the pixel format chosen and set for OpenGL.
// The backend's checklist, service by service:
// Implemented:
//   Process: standard output and error that have nowhere to go (a GUI program started from a
//     console) reach the console of the process that started the program (console.cpp).
//   Application: the forms' window class, registered while the application runs; the shared
//     event loop over PeekMessage and DispatchMessage, sleeping in WaitMessage.
//   Form: a window of that class; WM_SIZE, WM_PAINT (between BeginPaint and EndPaint), WM_KEYDOWN
//     and WM_SYSKEYDOWN by virtual-key code with auto-repeat (key_translation.h), WM_CLOSE,
//     WM_QUERYENDSESSION and WM_ENDSESSION (a session's end, or Windows Installer's Restart
//     Manager asking the program to make way for an update or an uninstall, closes the form as
//     WM_CLOSE does), and WM_DPICHANGED, which takes the size Windows suggests. Active while it is
//     the active window and not minimized.
//   Timer: SetTimer without a window; WM_TIMER reaches a timer procedure on the same thread.
//   GL surface: GDI's ChoosePixelFormat and SetPixelFormat, WGL's contexts, on the window's own
//     device context; a failed step's reason is the call that refused, with Windows' wording of
//     its error where it sets one.
//   Bitmap: files with Win32 calls (file_reading.cpp).
//   Boxes: MessageBoxW.
// Differs from the services:
//   The placement's client size is taken at 96 DPI and scaled to the DPI of the monitor the
//     window opens on (640 x 480 becomes 960 x 720 at 144 DPI), its corner where placed, in the
//     monitor's pixels; where the window would not fit in the monitor's work area, its client is
//     shrunk to the largest that fits, 4:3 kept, and its corner moved in
//     (platform/window_fitting.h). Moved to a monitor of another DPI, the window takes the size
//     Windows suggests for it there, fitted or not. Without the DPI calls of Windows 10 (1607)
//     every monitor counts as 96 DPI.
//   A minimized window is never active and is not painted, so that it draws nothing, even while
//     it keeps the keyboard; minimizing reports no resize.
//   WindowClass and Icon are left unused: the window class carries the program's own icon (large
//     and small), or Windows' generic one in a program without an icon, and the desktop matches a
//     window with its shortcut by the program's file.
//   Windows' console (cmd) does not wait for a GUI program, so what the program writes may appear
//     after the next prompt.
//   A box ends only through itself or the task manager: there is no signal to answer.
// Left out: a console of the program's own (started where there is none, it writes nowhere and
// no console window opens), standard input.
#pragma once

#include <windows.h>

namespace platform {

class Form;

struct NativeWindow {
  HWND window = nullptr;
  HDC deviceContext = nullptr;
  int pixelFormat = 0;  // chosen by ChoosePixelFormat; 0 for none
  bool pixelFormatSet = false;
};

// Registers the forms' window class; false (with GetLastError's reason) when Windows refuses.
bool RegisterFormClass();
void UnregisterFormClass();

}  // namespace platform
