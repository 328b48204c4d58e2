// The event loop's shape, the same wherever the system lets the program wait for its next event:
// handle what is pending, call the idle hook, and sleep when the hook is content.
#include "platform/backend.h"

namespace platform {

void RunEventLoop(const EventLoopTurns& turns) {
  for (;;) {
    while (!turns.terminated() && HandleNextPendingEvent()) {
    }
    if (turns.terminated()) break;
    if (turns.idleTurnDone()) WaitForEvents();
  }
  turns.end();
}

}  // namespace platform
