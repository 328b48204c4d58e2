// The DPI calls of Windows 10, looked up once in user32 so that the program still starts on a
// Windows without them, and the monitor's work area.
#include "platform/win32/dpi.h"

namespace platform {
namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// GetProcAddress returns one function type for all; the cast through a function without
// parameters is the one that says so.
template <typename Call>
Call FindUser32Call(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

GetDpiForWindowCall GetDpiForWindowOrNull() {
  static const auto call = FindUser32Call<GetDpiForWindowCall>("GetDpiForWindow");
  return call;
}

AdjustWindowRectExForDpiCall AdjustWindowRectExForDpiOrNull() {
  static const auto call = FindUser32Call<AdjustWindowRectExForDpiCall>("AdjustWindowRectExForDpi");
  return call;
}

}  // namespace

UINT DpiOfWindow(HWND window) {
  const auto getDpiForWindow = GetDpiForWindowOrNull();
  const UINT dpi = getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
  return dpi != 0 ? dpi : static_cast<UINT>(BaseDpi);
}

SIZE WindowSizeAround(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle,
                      UINT dpi) {
  RECT bounds{0, 0, clientWidth, clientHeight};
  const auto adjustForDpi = AdjustWindowRectExForDpiOrNull();
  if (adjustForDpi == nullptr || !adjustForDpi(&bounds, style, FALSE, extendedStyle, dpi)) {
    AdjustWindowRectEx(&bounds, style, FALSE, extendedStyle);
  }
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

ScreenArea WorkAreaOfWindow(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);  // the primary monitor's
  }
  const RECT& work = monitor.rcWork;
  return ScreenArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace platform
