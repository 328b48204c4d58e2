// The program's own X windows, as SDL made them. SDL 2.26 turns no X event about a window's
// destruction into an event of its own, and its event wait is woken by an event sent to the
// program's first window: once another client (`xdotool windowclose`, a crashing window
// manager) has destroyed that window, nothing would wake the wait again. The destruction is
// read here from the X event itself, and the form closes as if its window had been closed.
// Implemented: the X window id of each SDL window, its form's close on DestroyNotify, and
// whether an X error names one of the program's windows (such an error follows from a
// destruction that is reported once, here). Left out: Wayland, where no other client can
// destroy the program's surface; windows SDL makes for itself (message boxes run in a child).
#pragma once

#include <SDL.h>

namespace platform {

// Notes the X window behind an SDL window; does nothing off X11.
void NoteXWindow(SDL_Window* window);

// Lets SDL hand on the X events it reads (SDL_SYSWMEVENT); call once its video has started.
void WatchXWindows();

// For an X event SDL handed on: a window of the program destroyed by another client closes its
// form after one line on standard error.
void DeliverXEvent(const SDL_SysWMmsg& message);

// Before SDL destroys a window: SDL 2.26 first hides it, and when it reads the window as mapped it
// waits for the server's UnmapNotify. About a window already destroyed, the server answers that
// reading with an error, SDL then reads an answer that was never written, and may wait for an
// event that cannot come. For a window destroyed by another client, that event is put in SDL's
// queue here, so that the wait ends at once (otherwise SDL drops it with its connection).
void PrepareXWindowDestruction(SDL_Window* window);

// Ends the program as closing its window does (one line on standard error, status 0) when another
// X client has destroyed one of its windows, asked of the server: for the moments the system
// holds the user-interface thread and the destruction's event is not read (a message box), and
// before a window is shown, which SDL would wait for for ever. Does nothing off X11.
void EndIfWindowDestroyedOutside();

// Whether an X window id is one of the program's windows, now or before. Safe on any thread and
// inside Xlib's error handler.
bool IsProgramXWindow(unsigned long window);

}  // namespace platform
