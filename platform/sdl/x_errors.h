// What the program does with errors from the X server, which Xlib reports through process-wide
// handlers. SDL passes the errors it does not handle itself on to Xlib's default handler, which
// prints several lines and ends the process with status 1, for any error at all.
// Implemented: an error saying that a window or drawable named in a request no longer exists
// (BadWindow, BadDrawable) is written to standard error in one line and the program goes on; such
// a request can be on its way when the window goes (SDL 2.26 wakes its event wait with an event
// sent to our window over a second connection, which the server may handle after the window's
// destruction sent over the first). A lost connection to the display (the server ended, or
// closed it) ends the program at once with one line and status 1.
// While an XErrorTrap exists (around a step of the OpenGL set-up, where SDL and the driver send
// GLX requests that a server may refuse: a driver that cannot be loaded falls back to indirect
// rendering, which the server may not allow), every X error is held as that step's failure
// instead, whatever its kind.
// Left out: every other X error goes on to Xlib's default handler, as before. SDL's own handler
// (which puts back the screen's video mode) still comes first: installed before SDL starts, these
// are what SDL chains to while it runs and what it puts back when it quits, so they also handle
// the errors read as SDL closes its connections. On Wayland no X connection is made and they are
// never called.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Installs the handlers, keeping the error handler found for the errors passed on. Call before
// SDL_Init; later calls do nothing.
void HandleXErrors();

// Holds the X errors that arrive while it exists, on any thread, for the step it guards.
class XErrorTrap {
 public:
  XErrorTrap();
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // The first error held, in one line; empty for none. With a window on X11, the server first
  // answers every request sent so far, so that no error of the step is still on its way.
  std::string Caught(SDL_Window* window) const;
};

}  // namespace platform
