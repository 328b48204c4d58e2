// The contract between the shared platform code and each backend (platform/sdl/, platform/win32/,
// platform/web/), in two halves: the native steps a backend supplies beneath the shared code,
// service by service, and the named calls a backend makes back to hand over what its system
// reports (a window's events, a timer's ticks). It knows the form only by name and includes only
// the plain data its steps pass (form_placement.h, gl_surface_types.h, native_timer.h), so that
// every include inside platform/ runs down to it; the build links exactly one backend, which
// defines the first half, and the shared code defines the second.
// The shared code owns the order of things: a window is made once and unhooked from its form
// before it goes; each pixel-format step runs only once the test hooks allow it; no resize
// reaches a form before it is shown; the live timers are found by the ticks they send, and a gone
// timer's ticks are dropped.
// Each backend writes down how it differs from the services in one place of the same shape, the
// checklist at the top of its native_window.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/virtual_keys.h"
#include "platform/form_placement.h"
#include "platform/gl_surface_types.h"
#include "platform/native_timer.h"

namespace platform {

class Form;
struct NativeWindow;  // the backend's own: only the backend knows what it holds

// --- Process ---

// The process's own set-up, made with the application object before anything is written: where
// its standard streams go when the system gives it none, how its heap behaves.
void PrepareNativeProcess();

// --- Application and event loop ---

// Starts the window system; raises platform::Exception when there is no display to show the
// program on. `windowClass` names the program's windows to the desktop (empty: the default).
void StartWindowSystem(const std::string& windowClass);
// Lets the window system go, once the forms are gone; harmless when it never started.
void StopWindowSystem();

// What the event loop asks of the application that runs it.
struct EventLoopTurns {
  std::function<bool()> terminated;
  std::function<bool()> idleTurnDone;  // one call of the idle hook: true when it is content
  std::function<void()> end;           // the forms go
};
// Runs the loop, the main form already shown, until the application is terminated, then ends
// it. A system whose loop can wait for the next event runs the shared one (platform/event_loop.cpp)
// over the two steps below; one whose system runs the loop itself defines this instead.
void RunEventLoop(const EventLoopTurns& turns);
// Handles the next event already queued; false when none is. The system's quit request
// terminates the application.
bool HandleNextPendingEvent();
// Sleeps until the next event arrives, and may handle it.
void WaitForEvents();

// For the backend: ends the event loop once the current event is handled, as a close of the main
// form does.
void TerminateApplication();

// --- Form ---

// Makes the form's window, hidden, ready for an OpenGL surface when `withOpenGL`; null, with the
// system's reason in `failure`, when the window system refuses.
NativeWindow* CreateNativeWindow(Form& form, const FormPlacement& placement, const IconImage& icon,
                                 bool withOpenGL, std::string& failure);
// From now on, nothing the system reports about the window reaches its form.
void UnhookNativeWindow(NativeWindow& native);
// Destroys the system's window and frees `native`.
void DestroyNativeWindow(NativeWindow* native);
// Shows the window; the shared Show hands the form its first resize next.
void ShowNativeWindow(NativeWindow& native);
// After the first resize: starts the system's first paint, or returns true where the system
// sends none soon enough, and the shared Show paints the form at once.
bool StartFirstPaint(NativeWindow& native);
bool NativeWindowActive(const NativeWindow& native);
bool NativeWindowHasOpenGLSurface(const NativeWindow& native);

struct DrawableSize {
  int width = 0;
  int height = 0;
};
// The client area in pixels (on high-density screens, the drawable size).
DrawableSize NativeDrawableSize(const NativeWindow& native);

// Window events, handed to the form on the user-interface thread (platform/form.cpp, where the
// rules about them live):
// The client area has a new size; none reaches the form before it is first shown, whose first
// resize comes from Show.
void FormResized(Form& form);
// The system asks for the window to be drawn.
void FormPaintRequested(Form& form);
// The user or the system asks for the window to close.
void FormCloseRequested(Form& form);
// A key went down, or repeats while held; NoVirtualKey, a key the program has no code for,
// reaches no handler.
void FormKeyPressed(Form& form, VirtualKey key);
// The window's OpenGL context is back after the system took it away for a while; a paint follows.
void FormGLContextRestored(Form& form);

// --- GL surface ---

// Each set-up step fails with the system's reason in `failure`, which the shared GL surface
// writes on standard error in one line, beside the message of the step that failed.
// True where a pixel format is chosen and set for a window already made (Win32: for its device
// context), which the shared ChoosePixelFormat step then makes first; false where a window takes
// its pixel format as it is made (SDL2's windows, a page's canvas), which the shared SetPixelFormat
// step then does before it asks SetNativePixelFormat.
bool PixelFormatIsChosenOnAWindow();
// `native`: the window, where the pixel format is chosen on one; otherwise null.
bool ChooseNativePixelFormat(NativeWindow* native, const PixelFormatRequest& request,
                             std::string& failure);
bool SetNativePixelFormat(NativeWindow& native, const PixelFormatRequest& request,
                          std::string& failure);
// Called only once the window has its OpenGL surface; null for none.
GLContext CreateNativeContext(NativeWindow& native, std::string& failure);
bool MakeNativeContextCurrent(NativeWindow& native, GLContext context, std::string& failure);
void SwapNativeBuffers(NativeWindow& native);
GLContext CurrentNativeContext();
void ReleaseNativeContext();
// Called only with a context.
void DeleteNativeContext(GLContext context);

// --- Timer ---

// Starts a periodic timer of the system, filling `timer`: each tick is to reach
// DeliverTimerTick(timer.tick) on the user-interface thread. False, with the system's reason in
// `failure` and `timer` left as it was, when the system refuses.
bool StartNativeTimer(std::uint32_t intervalMs, NativeTimer& timer, std::string& failure);
// Stops it; a tick already on its way may still arrive, and is dropped.
void StopNativeTimer(const NativeTimer& timer);

// For the backend: a new number for a timer's ticks to carry, never 0 and never given before.
std::uintptr_t NextTimerSerial();
// For the backend: runs OnTimer of the live timer whose tick this is.
void DeliverTimerTick(std::uintptr_t tick);

// --- Message boxes ---

// Shows one modal box with one OK button, no icon and no owner, and returns once it is
// dismissed; false when no box can be shown. While a failure's box is open, a termination signal
// ends the process with status 1 rather than 0.
bool ShowNativeMessageBox(const std::string& caption, const std::string& text, bool ofFailure);
// The program's name as a desktop shows it.
std::string NativeApplicationTitle();

// --- File reading ---

// Reading a whole file that the program only looks at: a regular file of bounded size, read in
// one go, so that nothing the user or an attacker puts under that name (a device, a pipe, a huge
// file) can stall start-up or exhaust memory. Raises platform::Exception, whose message says why,
// when it cannot be opened or read, is no regular file, or holds more than maxBytes.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace platform
