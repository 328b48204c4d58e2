// The density of the monitor a window is on, and the window size around a client area there.
// Windows has the calls for them since Windows 10 (1607); on older systems they are missing, are
// looked up at run time, and everything is taken at 96 DPI.
#pragma once

#include <windows.h>

namespace platform {

// The density every size of the program is given at.
constexpr UINT BaseDpi = 96;

// The DPI of the monitor the window is on; BaseDpi where Windows cannot say.
UINT DpiOfWindow(HWND window);

// `pixelsAtBase` at 96 DPI, in pixels at `dpi`.
int ScaledToDpi(int pixelsAtBase, UINT dpi);

// The outer size of a window of these styles whose client area is width x height pixels, with
// the frame as wide as it is drawn at `dpi`.
SIZE WindowSizeAround(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle,
                      UINT dpi);

}  // namespace platform
