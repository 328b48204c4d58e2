// The program's connection to a Wayland compositor. When it breaks (the compositor ended), SDL
// 2.26 says nothing and asks the program to quit, as a close would; the program instead ends as
// it does when its X display goes away: one line on standard error and status 1.
// Implemented: telling a broken connection from a quit request. Left out: X11, where Xlib's
// handler of a lost connection does the same (platform/sdl/x_errors.h).
#pragma once

#include <SDL.h>

namespace platform {

// Notes the Wayland connection behind an SDL window; does nothing off Wayland.
void NoteWaylandConnection(SDL_Window* window);

// For SDL's quit request: when the Wayland connection noted has broken, says so and ends the
// process at once (nothing could still draw or clean up). Does nothing otherwise.
void EndIfCompositorLost();

}  // namespace platform
