// The Win32 backend's timer: SetTimer without a window, whose WM_TIMER messages the message loop
// dispatches to a timer procedure on the user-interface thread. The procedure looks the timer up
// by its id, so a tick that arrives after its timer is gone finds nothing and is dropped.
#include "platform/timer.h"

#include <windows.h>

#include <map>

#include "platform/problem_report.h"
#include "platform/win32/error_text.h"

namespace platform {

struct NativeTimer {
  UINT_PTR id = 0;
};

namespace {

// Never destroyed, so that timers that outlive static destruction can still unregister.
std::map<UINT_PTR, Timer*>& LiveTimers() {
  static auto* timers = new std::map<UINT_PTR, Timer*>;
  return *timers;
}

void CALLBACK DeliverTick(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = LiveTimers().find(id);
  if (found != LiveTimers().end() && found->second->OnTimer) found->second->OnTimer();
}

}  // namespace

void NativeTimerDeleter::operator()(NativeTimer* timer) const {
  if (timer->id != 0) {
    KillTimer(nullptr, timer->id);
    LiveTimers().erase(timer->id);
  }
  delete timer;
}

Timer::Timer(std::uint32_t intervalMs) : native_(new NativeTimer) {
  native_->id = SetTimer(nullptr, 0, intervalMs, DeliverTick);
  if (native_->id == 0) {
    ReportProblem("cannot start a timer: " + LastErrorText());
    return;
  }
  LiveTimers()[native_->id] = this;
}

}  // namespace platform
