// A periodic timer whose ticks run on the user-interface thread, between frames.
// Implemented: a fixed interval, started on construction; a tick still on its way when its timer
// is gone is dropped. Left out: changing the interval or pausing. A timer that cannot be started
// is reported on standard error once.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/native_timer.h"

namespace platform {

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
