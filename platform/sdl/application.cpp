// The SDL2 backend's application: the display checks, SDL's lifetime and the event loop's steps.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/sdl/native_window.h"
#include "platform/sdl/termination.h"
#include "platform/sdl/timer_ticks.h"
#include "platform/sdl/wayland_connection.h"
#include "platform/sdl/x_errors.h"
#include "platform/sdl/x_windows.h"
#include "platform/test_hooks.h"

namespace platform {

namespace {

// SDL's drivers that show nothing to anyone: SDL falls back to them when no display can be
// opened, and the program would then run unseen until killed.
constexpr const char* InvisibleVideoDrivers[] = {"offscreen", "dummy", "evdev"};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// Whether a display may be reachable at all: unless the user chose a driver, an X11 display is
// named in DISPLAY or a Wayland one is named. Checked before SDL is started, which would
// otherwise try each driver and print their errors.
bool MayReachADisplay() {
  return IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || WaylandDisplayNamed();
}

// The driver of the one kind of display named, when only one is: SDL then tries it alone, not
// each in turn, whose failures would print lines of their own (libwayland's about
// XDG_RUNTIME_DIR when an X display cannot be opened). Null for both kinds, and when the user
// chose a driver.
const char* OnlyDriverNamed() {
  if (IsSet("SDL_VIDEODRIVER")) return nullptr;
  const bool x11 = IsSet("DISPLAY");
  if (x11 == WaylandDisplayNamed()) return nullptr;
  return x11 ? "x11" : "wayland";
}

// The driver SDL is to try alone: the one the user chose (SDL 2.26 takes one name in
// SDL_VIDEODRIVER), or the one of the only kind of display named; null when SDL tries each.
const char* DriverToTry(const char* onlyDriver) {
  return IsSet("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : onlyDriver;
}

// Why SDL could not start: its reason ("x11 not available") says little more than that the one
// driver tried found no display, so the display is named instead.
std::string StartFailure(const char* driver) {
  if (driver != nullptr && SDL_strcasecmp(driver, "x11") == 0) {
    if (!IsSet("DISPLAY")) return "no X display is named (DISPLAY is not set)";
    return std::string("the X display ") + std::getenv("DISPLAY") + " could not be opened";
  }
  if (driver != nullptr && SDL_strcasecmp(driver, "wayland") == 0) {
    return "the Wayland display " + WaylandDisplayName() + " could not be opened";
  }
  return SDL_GetError();
}

// Whether libdecor, which draws the frames of Wayland windows where the compositor does not, has
// a plugin to draw them with: in LIBDECOR_PLUGIN_DIR, or where libdecor was built to look.
bool LibdecorCanDraw() {
  const char* folder =
      IsSet("LIBDECOR_PLUGIN_DIR") ? std::getenv("LIBDECOR_PLUGIN_DIR") : LIBDECOR_PLUGIN_FOLDER;
  DIR* plugins = opendir(folder);
  if (plugins == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(plugins)) {
    if (std::strstr(entry->d_name, ".so") != nullptr) found = true;
  }
  closedir(plugins);
  return found;
}

// SDL opens two connections to an X server (one for requests from other threads), each a file.
constexpr int DescriptorsToConnect = 2;

// Whether the process can still open as many files as a connection to a display takes: a limit
// on open files (ulimit -n) leaves SDL with no connection, and it names no reason for that.
bool DescriptorsLeftToConnect() {
  int opened[DescriptorsToConnect];
  int count = 0;
  while (count < DescriptorsToConnect && (opened[count] = open("/dev/null", O_RDONLY)) >= 0) {
    ++count;
  }
  const bool left = count == DescriptorsToConnect || errno != EMFILE;
  while (count > 0) close(opened[--count]);
  return left;
}

// Why no display could be opened, `otherwise` unless a cause the program can see explains it.
std::string NoDisplayReason(const std::string& otherwise) {
  if (DescriptorsLeftToConnect()) return otherwise;
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  return "too few files may be open for a connection (at most " + std::to_string(limit.rlim_cur) +
         ", ulimit -n)";
}

bool ShowsNothing(const char* driver) {
  for (const char* invisible : InvisibleVideoDrivers) {
    if (driver != nullptr && SDL_strcasecmp(driver, invisible) == 0) return true;
  }
  return false;
}

Form* FormOf(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  return window != nullptr ? FormOfWindow(window) : nullptr;
}

void DeliverEvent(const SDL_Event& event) {
  test_hooks::NoteEventHandled();
  if (DeliverTick(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      EndIfCompositorLost();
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
  KeepSDLFromTerminationSignals();
  if (!MayReachADisplay()) {
    throw Exception("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  const char* onlyDriver = OnlyDriverNamed();
  const char* driverToTry = DriverToTry(onlyDriver);
  if (ShowsNothing(driverToTry)) {
    throw Exception(std::string("Cannot open a display: SDL_VIDEODRIVER names ") + driverToTry +
                    ", which shows no window");
  }
  // SDL 2.26 takes its windows' class (X11's WM_CLASS, and Wayland's app_id unless
  // SDL_VIDEO_WAYLAND_WMCLASS is set) from this variable when its video starts, and from no hint;
  // without it the class is the program file's name. A class the user set stays.
  if (!windowClass.empty()) setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
  HandleXErrors();
  // Without a plugin libdecor draws no frame and says so in two lines at every start; SDL then
  // leaves it out, and the window has no frame all the same (unless the compositor draws one).
  if (!LibdecorCanDraw()) SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  if (onlyDriver != nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, onlyDriver);
  if (driverToTry != nullptr && SDL_strcasecmp(driverToTry, "wayland") == 0) OpenCompositorWatch();
  int started = 0;
  {
    const CompositorLossDuringStart guard;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    throw Exception("Cannot open a display: " + NoDisplayReason(StartFailure(driverToTry)));
  }
  // The threads (the signals', the compositor watch's and SDL's timers') start once SDL's video
  // has started, which starts none: once a process has had a second thread, glibc locks in every
  // malloc and free, and SDL's start of its video, with its many allocations, took 3 to 4 ms
  // longer for either.
  WatchTerminationSignals();
  FollowCompositorWatch();
  if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) {
    throw Exception(std::string("Cannot start SDL's timers: ") + SDL_GetError());
  }
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    throw Exception("Cannot open a display: " +
                    NoDisplayReason("no X11 or Wayland display could be opened (is DISPLAY or "
                                    "WAYLAND_DISPLAY set?)"));
  }
  WatchXWindows();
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
