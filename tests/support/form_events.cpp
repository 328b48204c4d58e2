// Handling a form's pending events as the event loop does, through the backend's own step, on
// every desktop build.
#include "tests/support/form_events.h"

#include <chrono>
#include <thread>

#include "platform/backend.h"

namespace testing_support {

void HandlePendingEvents() {
  while (platform::HandleNextPendingEvent()) {
  }
}

bool HandlePendingEventsUntil(const std::function<bool()>& until) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (true) {
    HandlePendingEvents();
    if (until() || std::chrono::steady_clock::now() > end) return until();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace testing_support
