// The registry of live timers, the same on every system: the backend's ticks find their timer by
// the id they carry, so a tick still on its way when its timer is gone finds nothing and is
// dropped.
#include "platform/timer.h"

#include <map>

#include "platform/backend.h"
#include "platform/problem_report.h"

namespace platform {
namespace {

// Never destroyed, so that timers that outlive static destruction can still unregister.
std::map<std::uintptr_t, Timer*>& LiveTimers() {
  static auto* timers = new std::map<std::uintptr_t, Timer*>;
  return *timers;
}

}  // namespace

Timer::Timer(std::uint32_t intervalMs) {
  std::string failure;
  if (!StartNativeTimer(intervalMs, native_, failure)) {
    ReportProblem("cannot start a timer: " + failure);
    return;
  }
  LiveTimers()[native_.tick] = this;
}

Timer::~Timer() {
  if (native_.tick == 0) return;
  StopNativeTimer(native_);
  LiveTimers().erase(native_.tick);
}

std::uintptr_t NextTimerSerial() {
  static std::uintptr_t lastSerial = 0;
  return ++lastSerial;
}

void DeliverTimerTick(std::uintptr_t tick) {
  const auto found = LiveTimers().find(tick);
  if (found != LiveTimers().end() && found->second->OnTimer) found->second->OnTimer();
}

}  // namespace platform
