// The Win32 backend's timer: SetTimer without a window, whose WM_TIMER messages the message loop
// dispatches to a timer procedure on the user-interface thread. The procedure hands the timer's
// id to the registry of live timers, so a tick that arrives after its timer is gone is dropped.
#include <windows.h>

#include "platform/backend.h"
#include "platform/win32/error_text.h"

namespace platform {
namespace {

void CALLBACK DeliverTick(HWND, UINT, UINT_PTR id, DWORD) { DeliverTimerTick(id); }

}  // namespace

bool StartNativeTimer(std::uint32_t intervalMs, NativeTimer& timer, std::string& failure) {
  const UINT_PTR id = SetTimer(nullptr, 0, intervalMs, DeliverTick);
  if (id == 0) {
    failure = LastErrorText();
    return false;
  }
  timer = NativeTimer{id, id};
  return true;
}

void StopNativeTimer(const NativeTimer& timer) { KillTimer(nullptr, timer.handle); }

}  // namespace platform
