// The density of the monitor a window is on, the window size around a client area there, and the
// monitor's work area.
// Windows has the calls for them since Windows 10 (1607); on older systems they are missing, are
// looked up at run time, and everything is taken at 96 DPI.
#pragma once

#include <windows.h>

#include "platform/window_fitting.h"

namespace platform {

// The DPI of the monitor the window is on; BaseDpi where Windows cannot say.
UINT DpiOfWindow(HWND window);

// The outer size of a window of these styles whose client area is width x height pixels, with
// the frame as wide as it is drawn at `dpi`.
SIZE WindowSizeAround(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle,
                      UINT dpi);

// The work area (the monitor less its task bars) of the monitor the window is on, or nearest to.
ScreenArea WorkAreaOfWindow(HWND window);

}  // namespace platform
