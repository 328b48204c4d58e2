// What test builds add to the hooks: capturing the message boxes of unit tests, and the count of
// events handled.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::test_hooks {

struct TakenMessage {
  std::string caption;
  std::string text;
};

// From now on, messages are recorded here instead of shown.
void StartTakingMessages();
// Messages recorded since StartTakingMessages, oldest first; clears the record.
std::vector<TakenMessage> TakenMessages();

// The events of the window system the event loop has handled so far.
std::size_t EventsHandled();

}  // namespace platform::test_hooks
