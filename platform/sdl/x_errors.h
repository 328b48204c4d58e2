// What the program does with errors from the X server, which Xlib reports through process-wide
// handlers. SDL passes the errors it does not handle itself on to Xlib's default handler, which
// prints several lines and ends the process with status 1, for any error at all.
// Implemented: an error saying that a window or drawable named in a request no longer exists
// (BadWindow, BadDrawable) is written to standard error in one line and the program goes on; such
// a request can be on its way when the window goes (SDL 2.26 wakes its event wait with an event
// sent to our window over a second connection, which the server may handle after the window's
// destruction sent over the first). A lost connection to the display (the server ended, or
// closed it) ends the program at once with one line and status 1.
// Left out: every other X error goes on to Xlib's default handler, as before. SDL's own handler
// (which puts back the screen's video mode) still comes first: installed before SDL starts, these
// are what SDL chains to while it runs and what it puts back when it quits, so they also handle
// the errors read as SDL closes its connections. On Wayland no X connection is made and they are
// never called.
#pragma once

namespace platform {

// Installs the handlers, keeping the error handler found for the errors passed on. Call before
// SDL_Init; later calls do nothing.
void HandleXErrors();

}  // namespace platform
