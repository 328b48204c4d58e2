// A periodic timer whose ticks run on the user-interface thread, between frames.
// Implemented: a fixed interval, started on construction; a tick still on its way when its timer
// is gone is dropped. Left out: changing the interval or pausing. A timer that cannot be started
// is reported on standard error once.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// What the backend keeps of a running timer of its system (platform/backend.h).
struct NativeTimer {
  std::uintptr_t tick = 0;    // what its ticks carry to find their timer; 0 while none runs
  std::uintptr_t handle = 0;  // what the backend stops it by
};

class Timer {
 public:
  static constexpr std::uint32_t DefaultIntervalMs = 1000;

  explicit Timer(std::uint32_t intervalMs = DefaultIntervalMs);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> OnTimer;

 private:
  NativeTimer native_;
};

}  // namespace platform
