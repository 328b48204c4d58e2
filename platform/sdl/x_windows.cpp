// The program's X windows: which SDL window each id is, and their destruction from outside.
#include "platform/sdl/x_windows.h"

#include <mutex>
#include <vector>

#include "common/exit_status.h"
#include "platform/backend.h"
#include "platform/problem_report.h"
#include "platform/sdl/native_window.h"
#include "platform/sdl/process.h"
#include "platform/sdl/window_system_info.h"

namespace platform {
namespace {

struct NotedWindow {
  Window xWindow;
  Uint32 sdlWindow;
  bool destroyedOutside;
};

// An X server hands each client its own range of ids and a client takes each only once, so a
// destroyed window's id stays the program's: errors about it can still arrive while SDL lets go of
// the window. Errors arrive on whichever thread made the request.
std::mutex noting;
std::vector<NotedWindow> windows;

NotedWindow* Noted(Window window) {
  for (NotedWindow& noted : windows) {
    if (noted.xWindow == window) return &noted;
  }
  return nullptr;
}

// Marks the window destroyed by another client; returns its form, or null for a window of no form
// (the program's own windows are unhooked from their forms before it destroys them).
Form* MarkDestroyed(Window window) {
  Uint32 sdlWindow = 0;
  {
    const std::lock_guard<std::mutex> lock(noting);
    NotedWindow* noted = Noted(window);
    if (noted == nullptr) return nullptr;
    noted->destroyedOutside = true;
    sdlWindow = noted->sdlWindow;
  }
  SDL_Window* sdl = SDL_GetWindowFromID(sdlWindow);
  return sdl != nullptr ? FormOfWindow(sdl) : nullptr;
}

constexpr const char* DestroyedOutside = "the window was destroyed by another X client";

}  // namespace

void NoteXWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11InfoOf(window, info)) return;
  const std::lock_guard<std::mutex> lock(noting);
  windows.push_back({info.info.x11.window, SDL_GetWindowID(window), false});
}

void WatchXWindows() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void DeliverXEvent(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type != DestroyNotify) return;
  Form* form = MarkDestroyed(event.xdestroywindow.window);
  if (form == nullptr) return;
  ReportProblem(DestroyedOutside);
  FormCloseRequested(*form);
}

void PrepareXWindowDestruction(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11InfoOf(window, info)) return;
  {
    const std::lock_guard<std::mutex> lock(noting);
    const NotedWindow* noted = Noted(info.info.x11.window);
    if (noted == nullptr || !noted->destroyedOutside) return;
  }
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = info.info.x11.display;
  unmapped.xunmap.event = info.info.x11.window;
  unmapped.xunmap.window = info.info.x11.window;
  XPutBackEvent(info.info.x11.display, &unmapped);
}

void EndIfWindowDestroyedOutside() {
  std::vector<NotedWindow> noted;
  {
    const std::lock_guard<std::mutex> lock(noting);
    noted = windows;
  }
  for (const NotedWindow& window : noted) {
    SDL_SysWMinfo info;
    if (!X11InfoOf(SDL_GetWindowFromID(window.sdlWindow), info)) continue;
    // The error for a window that is gone is the program's own, and is not written.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, window.xWindow, &attributes) == 0) {
      EndProcessNow(StatusOfSuccess, DestroyedOutside);
    }
  }
}

bool IsProgramXWindow(unsigned long window) {
  const std::lock_guard<std::mutex> lock(noting);
  return Noted(window) != nullptr;
}

}  // namespace platform
