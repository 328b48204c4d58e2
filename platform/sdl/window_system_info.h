// What the window system says of an SDL window: its X display and window, or its Wayland display.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

// False when SDL cannot say (no window, or a driver of no window system).
inline bool WindowSystemInfo(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
}

// Fills `info` for a window on X11; false for any other.
inline bool X11InfoOf(SDL_Window* window, SDL_SysWMinfo& info) {
  return WindowSystemInfo(window, info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace platform
