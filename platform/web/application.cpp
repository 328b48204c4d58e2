// The web backend's application. A page has no loop of its own to block in: Run shows the main
// form and hands over to the browser's event loop. Animation frames make the idle turns while the
// idle hook asks for them; once it is content they stop, and the focus coming back (or a key)
// starts them again, as the desktop loop sleeps until the next event.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <functional>

#include "common/exit_status.h"
#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/message_box.h"
#include "platform/web/event_turns.h"

namespace platform {
namespace {

// What RunEventLoop leaves for the browser's callbacks; empty until then.
EventLoopTurns loop;
bool idleTurnsRunning = false;
bool ended = false;

// The runtime's exit unwinds the code that calls it, which the browser's event handlers do not
// expect: it comes once the event that ended the program has returned.
void ExitRuntime(void* status) {
  emscripten_force_exit(static_cast<int>(reinterpret_cast<std::intptr_t>(status)));
}

// As the desktop entry ends after its loop: the forms go, then the program ends with its status
// (the page's Module.onExit says so). The application object itself stays, as main's frame does.
void End(int status) {
  ended = true;
  loop.end();
  emscripten_async_call(ExitRuntime, reinterpret_cast<void*>(std::intptr_t{status}), 0);
}

EM_BOOL IdleTurn(double, void*) {
  bool done = true;
  try {
    done = loop.idleTurnDone();
  } catch (const std::exception& error) {
    FailWithException(error);
  }
  if (!ended && loop.terminated()) End(StatusOfSuccess);
  idleTurnsRunning = !done && !ended;
  return idleTurnsRunning ? EM_TRUE : EM_FALSE;
}

}  // namespace

void AfterBrowserEvent(bool resumeIdleTurns) {
  if (!loop.end || ended) return;
  if (loop.terminated()) {
    End(StatusOfSuccess);
    return;
  }
  if (resumeIdleTurns && !idleTurnsRunning) {
    idleTurnsRunning = true;
    emscripten_request_animation_frame_loop(IdleTurn, nullptr);
  }
}

void FailWithException(const std::exception& error) {
  ShowFailureMessage(error.what());
  if (loop.end && !ended) End(StatusOfFailure);
}

void StartWindowSystem(const std::string&) {
  if (EM_ASM_INT({ return document.getElementById('canvas') == null; })) {
    throw Exception("Cannot open a display: the page has no canvas");
  }
}

// The page's events stop with the forms that receive them.
void StopWindowSystem() {}

void RunEventLoop(const EventLoopTurns& turns) {
  loop = turns;
  AfterBrowserEvent(true);
  emscripten_exit_with_live_runtime();
}

}  // namespace platform
