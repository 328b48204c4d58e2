// The web backend's event loop, which is the browser's own: each browser event the backend
// receives runs through here, so that the application does after it what the desktop loop does
// after an event: end the program when it was asked to, or give idle turns again.
#pragma once

#include <exception>

namespace platform {

// After an event: the end of the program when a handler asked for it; idle turns (animation
// frames) again when `resumeIdleTurns` and they have stopped.
void AfterBrowserEvent(bool resumeIdleTurns);

// An exception a handler let escape: shown as the desktop program's entry shows it, then the end.
void FailWithException(const std::exception& error);

// Runs one browser event's handler in the program.
template <class Handler>
void HandleBrowserEvent(Handler&& handler, bool resumeIdleTurns) {
  try {
    handler();
  } catch (const std::exception& error) {
    FailWithException(error);
    return;
  }
  AfterBrowserEvent(resumeIdleTurns);
}

}  // namespace platform
