// The program's connection to a Wayland compositor, and the compositor's end. When a compositor
// ends, SDL 2.26 says nothing and asks the program to quit, as a close would; while it starts
// (SDL_Init) it may crash on the globals it never got; while a window is shown it waits for the
// compositor's answer for ever, at full speed. The program instead ends in every state as it does
// when its X display goes away: one line on standard error and status 1.
// Implemented: the display's name; a watch on the compositor from before SDL starts (a
// connection of its own, which asks nothing but whether the compositor still answers), read by a
// thread of its own, so that the end is seen whatever the user-interface thread is held in;
// a crash inside SDL_Init while the compositor has gone, taken for the lost display; a broken
// connection told apart from a quit request. Left out: X11, where Xlib's handler of a lost
// connection does the same (platform/sdl/x_errors.h); a display handed over in WAYLAND_SOCKET,
// which only SDL may take.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// WAYLAND_DISPLAY, or the compositor's default socket's name.
std::string WaylandDisplayName();
// Whether a Wayland display is named: in WAYLAND_DISPLAY, or by the default socket in
// XDG_RUNTIME_DIR.
bool WaylandDisplayNamed();

// Before SDL_Init, when SDL is to open the Wayland display: opens the watch's connection. Does
// nothing when no compositor answers (SDL then fails to start, and says so).
void OpenCompositorWatch();
// Once the termination signals are watched (WatchTerminationSignals): starts the thread that
// reads the watch, from which the compositor's end ends the program in every state.
void FollowCompositorWatch();

// While one exists (around SDL_Init), a crash while the compositor has gone ends the program as
// the compositor's end does; any other crash stays the crash it is.
class CompositorLossDuringStart {
 public:
  CompositorLossDuringStart();
  ~CompositorLossDuringStart();
  CompositorLossDuringStart(const CompositorLossDuringStart&) = delete;
  CompositorLossDuringStart& operator=(const CompositorLossDuringStart&) = delete;
};

// Notes SDL's connection behind an SDL window; does nothing off Wayland.
void NoteWaylandConnection(SDL_Window* window);

// When the compositor has gone (SDL's connection noted has broken, or the watch has), says so
// and ends the process at once. Does nothing otherwise, and off Wayland.
void EndIfCompositorLost();
// The same, also for a compositor that is ending: one that no longer answers, and closes its
// connections soon after (it may take its globals away first, and SDL's steps then fail). For
// a failure, and before a box: it asks the compositor and waits for its answer.
void EndIfCompositorEnding();

}  // namespace platform
