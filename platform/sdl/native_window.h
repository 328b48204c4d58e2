// What the SDL2 backend keeps for a form, and the delivery of SDL's window and key events to it.
// The backend's checklist, service by service:
// Implemented:
//   Process: standard streams as inherited, those closed opened on /dev/null; SIGPIPE ignored;
//     glibc's heap with a fixed mmap threshold, so that large blocks go back to the system when
//     freed (process.h).
//   Application: SDL's video and timers, started once a display may be reachable; the shared
//     event loop over SDL_PollEvent and SDL_WaitEvent. SIGTERM, SIGINT and SIGHUP end the loop as
//     a close would, or the process at once where the system holds the thread (termination.h);
//     X errors about a window already gone are survived, a lost X display ends the program
//     (x_errors.h), and so does a lost Wayland compositor, in every state (wayland_connection.h).
//     SDL's drivers that show nothing (dummy, offscreen) are refused, as no display is.
//     SDL tries only the driver of the one kind of display named, when only one is.
//   Form: an SDL window, resizable and high-DPI aware; SDL's size-changed, exposed and close
//     window events, and key-down by scancode with auto-repeat (key_translation.h). Active while
//     the window has SDL's keyboard focus.
//   Timer: SDL_AddTimer, whose thread posts each tick as an SDL event (timer_ticks.h).
//   GL surface: SDL_GL_* calls; the pixel format is the window's, made with SDL_WINDOW_OPENGL.
//     An X error during a step fails the step, and is its reason (x_errors.h).
//   Bitmap: files with POSIX calls (file_reading.cpp).
//   Boxes: SDL_ShowSimpleMessageBox.
//   A window destroyed by another X client closes its form, or ends the program as a close would
//     where its event cannot be read (x_windows.h).
// Differs from the services:
//   On X11 the placement's client size, given at 96 DPI, is scaled to the density the desktop
//     publishes (desktop_density.h: Xft.dpi, 192 at 200 %), then fitted to the display's usable
//     area (platform/window_fitting.h) with no frame counted, since a window manager frames the
//     window only once it is shown; its corner stays in the screen's pixels. On Wayland the
//     compositor scales the window, and the drawable is the output's pixels.
//   WindowClass becomes the class of every window (X11's WM_CLASS, Wayland's app_id) unless the
//     user set SDL's own variable for it.
//   Icon goes to the window (X11's _NET_WM_ICON); on Wayland SDL 2.26 has no window icons, and the
//     compositor shows the icon of the desktop entry that WindowClass names.
//   On Wayland the first paint comes when the form is shown, since a surface there is neither
//     shown nor exposed before its first frame.
//   A box that cannot be shown (no X core fonts, no zenity on Wayland), or whose window another X
//     client destroys, is written to standard error; a termination signal while a box is open
//     ends the process at once.
//   MakeCurrent also fails for a context older than OpenGL 1.1, which the program cannot draw
//     with (WGL gives no such context; WebGL's is always recent enough).
//   On Wayland, libdecor is used only where one of its plugins can draw the window's frame.
// Left out: the other signals, which keep their default actions; a window destroyed while SDL
//   waits for it to be shown, after the check before (SDL then waits for good; a signal ends it).
#pragma once

#include <SDL.h>

namespace platform {

class Form;

struct NativeWindow {
  SDL_Window* window = nullptr;
};

// The form an SDL window belongs to; null for a window no form made.
Form* FormOfWindow(SDL_Window* window);

// Lets go of the OpenGL library that choosing the pixel format loaded to check it, once a window
// has been made: one with an OpenGL surface holds the library itself.
void LetGoOfCheckedOpenGL();

void DeliverWindowEvent(Form& form, const SDL_WindowEvent& event);
void DeliverKeyDown(Form& form, const SDL_KeyboardEvent& event);

}  // namespace platform
