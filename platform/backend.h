// What each backend (platform/sdl/, platform/win32/) supplies beneath the shared platform code,
// besides the interface's members and functions it defines itself (Form's and GLSurface's that
// the shared form.cpp and gl_surface.cpp leave out; Application's Initialize, StopWindowSystem
// and the loop's two steps, or Run itself; message boxes and file reading): the
// native side of a form's destruction (platform/form.cpp) and of a timer (platform/timer.cpp).
// The shared code owns the order of things: a form's window is unhooked from it before the window
// goes; the live timers are found by the ticks they send, and a gone timer's ticks are dropped.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/timer.h"

namespace platform {

// From now on, nothing the system reports about the window reaches its form.
void UnhookForm(NativeWindow& native);
// Destroys the system's window, if one was made, and frees `native`.
void DestroyNativeWindow(NativeWindow* native);

// Starts a periodic timer of the system, filling `timer`: each tick is to reach
// DeliverTimerTick(timer.tick) on the user-interface thread. False, with the system's reason in
// `failure` and `timer` left as it was, when the system refuses.
bool StartNativeTimer(std::uint32_t intervalMs, NativeTimer& timer, std::string& failure);
// Stops it; a tick already on its way may still arrive, and is dropped.
void StopNativeTimer(const NativeTimer& timer);

// For the backend: runs OnTimer of the live timer whose tick this is.
void DeliverTimerTick(std::uintptr_t tick);

}  // namespace platform
