// What a user and the window system do to a form's window, made through the system's own events
// (SDL's on Linux, window messages on Windows), so that a test sees them reach the form as the
// program would. They reach the form's handlers as its pending events are handled.
#pragma once

#include <functional>

#include "common/virtual_keys.h"
#include "platform/form.h"

namespace testing_support {

// Gives the window a client area of this size.
void ResizeWindow(platform::Form& form, int width, int height);
// Asks the window to close, as its close button does.
void AskToClose(platform::Form& form);
// Presses a key of the keyboard on the window: VK_ESCAPE or VK_F1.
void PressKey(platform::Form& form, VirtualKey key);
// Handles the events already queued, as the event loop does between frames.
void HandlePendingEvents();
// Handles the events queued and arriving, as the event loop does between frames, until `until` holds
// or a few seconds have gone by (the system may take its time); returns what `until` says then.
bool HandlePendingEventsUntil(const std::function<bool()>& until);

}  // namespace testing_support
