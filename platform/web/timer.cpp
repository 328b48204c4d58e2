// The web backend's timer: the browser's setInterval, whose callbacks run on the page's one
// thread between animation frames, also while the page has no focus. Each tick carries the
// timer's serial number to the registry of live timers.
#include <emscripten/eventloop.h>

#include "platform/backend.h"
#include "platform/web/event_turns.h"

namespace platform {
namespace {

constexpr bool TicksResumeIdleTurns = false;  // a tick changes nothing the idle hook looks at

void DeliverTick(void* serial) {
  HandleBrowserEvent([serial] { DeliverTimerTick(reinterpret_cast<std::uintptr_t>(serial)); },
                     TicksResumeIdleTurns);
}

}  // namespace

bool StartNativeTimer(std::uint32_t intervalMs, NativeTimer& timer, std::string&) {
  const std::uintptr_t serial = NextTimerSerial();
  const long interval =
      emscripten_set_interval(DeliverTick, intervalMs, reinterpret_cast<void*>(serial));
  timer = NativeTimer{serial, static_cast<std::uintptr_t>(interval)};
  return true;
}

void StopNativeTimer(const NativeTimer& timer) {
  emscripten_clear_interval(static_cast<long>(timer.handle));
}

}  // namespace platform
