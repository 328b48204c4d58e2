// Minimizes or restores the program's window from another process, as the taskbar and the
// window's buttons do, and says whether the window is the active one afterwards; or says where
// the window is.
//   show_window minimize          minimized, another window becomes the active one
//   show_window minimize-active   minimized, and still the active window
//   show_window restore           back to its size, and active
// and prints "active" or "inactive";
//   show_window where             prints where the window is on its monitor:
//                                 "window LEFT TOP WIDTH HEIGHT work LEFT TOP WIDTH HEIGHT",
//                                 its outer rectangle and the monitor's work area.
// Ends with 1 when there is no window of the program.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  struct Mode {
    const char* name;
    int command;
  };
  constexpr Mode Modes[] = {{"minimize", SW_MINIMIZE},
                            {"minimize-active", SW_SHOWMINIMIZED},
                            {"restore", SW_RESTORE},
                            {"where", -1}};
  const Mode* chosen = nullptr;
  for (const Mode& mode : Modes) {
    if (argc == 2 && std::strcmp(argv[1], mode.name) == 0) chosen = &mode;
  }
  if (chosen == nullptr) {
    std::fputs("usage: show_window minimize|minimize-active|restore|where\n", stderr);
    return 2;
  }
  const HWND window = FindWindowW(L"ParticlesForm", nullptr);
  if (window == nullptr) {
    std::fputs("show_window: the program has no window\n", stderr);
    return 1;
  }
  if (chosen->command < 0) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    std::printf("window %ld %ld %ld %ld work %ld %ld %ld %ld\n", bounds.left, bounds.top,
                bounds.right - bounds.left, bounds.bottom - bounds.top, work.left, work.top,
                work.right - work.left, work.bottom - work.top);
    return 0;
  }
  ShowWindow(window, chosen->command);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  std::puts(thread.hwndActive == window ? "active" : "inactive");
  return 0;
}
