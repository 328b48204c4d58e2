// What the backend keeps of a running timer of its system: plain data, for the timer (timer.h) and
// the backends that start and stop it (backend.h).
#pragma once

#include <cstdint>

namespace platform {

// What the backend keeps of a running timer of its system (platform/backend.h).
struct NativeTimer {
  std::uintptr_t tick = 0;    // what its ticks carry to find their timer; 0 while none runs
  std::uintptr_t handle = 0;  // what the backend stops it by
};

}  // namespace platform
