// The SDL2 backend's timer: ticks as SDL user events. The callback thread touches nothing but
// SDL's event queue: it posts the timer's serial number, and the UI thread hands it to the
// registry of live timers, so a tick still queued when its timer is gone is dropped.
#include "platform/backend.h"
#include "platform/sdl/timer_ticks.h"

namespace platform {
namespace {

Uint32 TickEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

Uint32 PostTick(Uint32 interval, void* serial) {
  SDL_Event event{};
  event.type = TickEventType();
  event.user.code = static_cast<Sint32>(reinterpret_cast<std::uintptr_t>(serial));
  SDL_PushEvent(&event);
  return interval;
}

}  // namespace

bool StartNativeTimer(std::uint32_t intervalMs, NativeTimer& timer, std::string& failure) {
  const std::uintptr_t serial = NextTimerSerial();
  TickEventType();  // registered here, on the UI thread, before any callback can run
  const SDL_TimerID id = SDL_AddTimer(intervalMs, PostTick, reinterpret_cast<void*>(serial));
  if (id == 0) {
    failure = SDL_GetError();
    return false;
  }
  timer = NativeTimer{serial, static_cast<std::uintptr_t>(id)};
  return true;
}

void StopNativeTimer(const NativeTimer& timer) {
  SDL_RemoveTimer(static_cast<SDL_TimerID>(timer.handle));
}

bool DeliverTick(const SDL_Event& event) {
  if (event.type != TickEventType()) return false;
  DeliverTimerTick(static_cast<std::uint32_t>(event.user.code));
  return true;
}

}  // namespace platform
