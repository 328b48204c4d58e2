// The SDL2 backend's application: the display checks, SDL's lifetime and the event loop's steps.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/sdl/native_window.h"
#include "platform/sdl/termination.h"
#include "platform/sdl/timer_ticks.h"
#include "platform/sdl/x_errors.h"
#include "platform/sdl/x_windows.h"

namespace platform {

namespace {

// SDL's drivers that show nothing to anyone: SDL falls back to them when no display can be
// opened, and the program would then run unseen until killed.
constexpr const char* InvisibleVideoDrivers[] = {"offscreen", "dummy", "evdev"};

// True when the user named the driver in SDL_VIDEODRIVER (SDL 2.26 takes one name there).
bool AskedForVideoDriver(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// Whether a display may be reachable at all: unless the user chose a driver, an X11 display is
// named in DISPLAY and a Wayland one in WAYLAND_DISPLAY or by the compositor's default socket.
// Checked before SDL is started, which would otherwise try each driver and print their errors.
bool MayReachADisplay() {
  if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && access((std::string(runtime) + "/wayland-0").c_str(), F_OK) == 0;
}

bool ShowsNothing(const char* driver) {
  for (const char* invisible : InvisibleVideoDrivers) {
    if (SDL_strcasecmp(driver, invisible) == 0) return true;
  }
  return false;
}

Form* FormOf(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  return window != nullptr ? FormOfWindow(window) : nullptr;
}

void DeliverEvent(const SDL_Event& event) {
  if (DeliverTick(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      TerminateApplication();
      break;
    case SDL_WINDOWEVENT:
      if (Form* form = FormOf(event.window.windowID)) DeliverWindowEvent(*form, event.window);
      break;
    case SDL_KEYDOWN:
      if (Form* form = FormOf(event.key.windowID)) DeliverKeyDown(*form, event.key);
      break;
    case SDL_SYSWMEVENT:
      DeliverXEvent(*event.syswm.msg);
      break;
    default:
      break;
  }
}

}  // namespace

void StopWindowSystem() { SDL_Quit(); }

void StartWindowSystem(const std::string& windowClass) {
  WatchTerminationSignals();
  if (!MayReachADisplay()) {
    throw Exception("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // SDL 2.26 takes its windows' class (X11's WM_CLASS, and Wayland's app_id unless
  // SDL_VIDEO_WAYLAND_WMCLASS is set) from this variable when its video starts, and from no hint;
  // without it the class is the program file's name. A class the user set stays.
  if (!windowClass.empty()) setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
  HandleXErrors();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    throw Exception(std::string("Cannot open a display: ") + SDL_GetError());
  }
  WatchXWindows();
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && ShowsNothing(driver) && !AskedForVideoDriver(driver)) {
    throw Exception(
        "Cannot open a display: no X11 or Wayland display could be opened (is DISPLAY or "
        "WAYLAND_DISPLAY set?)");
  }
}

bool HandleNextPendingEvent() {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return false;
  DeliverEvent(event);
  return true;
}

void WaitForEvents() {
  SDL_Event event;
  // A wait that fails would return at once, every turn: the loop would spin at full speed.
  if (SDL_WaitEvent(&event) == 0) {
    throw Exception(std::string("Cannot wait for events: ") + SDL_GetError());
  }
  DeliverEvent(event);
}

}  // namespace platform
