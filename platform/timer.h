// A periodic timer whose ticks run on the user-interface thread, between frames.
// SDL's timer callback runs on a thread of its own; here it only posts a tick event that wakes the
// event loop, which then calls OnTimer. Implemented: a fixed interval, started on construction.
// Left out: changing the interval or pausing. A tick that cannot be scheduled is reported on
// standard error once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

namespace platform {

class Timer {
 public:
  static constexpr std::uint32_t DefaultIntervalMs = 1000;

  explicit Timer(std::uint32_t intervalMs = DefaultIntervalMs);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> OnTimer;

  // Runs OnTimer of the timer an event is from; false when the event is no tick.
  static bool DeliverTick(const SDL_Event& event);

 private:
  std::uint32_t serial_;
  SDL_TimerID id_ = 0;
};

}  // namespace platform
