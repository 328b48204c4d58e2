// The SDL2 backend's timer: ticks as SDL user events. The callback thread touches nothing but
// SDL's event queue: it posts the timer's serial number, and the UI thread looks the timer up, so a
// tick still queued when its timer is gone finds nothing and is dropped.
#include "platform/timer.h"

#include <map>
#include <string>

#include "platform/problem_report.h"
#include "platform/sdl/timer_ticks.h"

namespace platform {

struct NativeTimer {
  std::uint32_t serial = 0;
  SDL_TimerID id = 0;
};

namespace {

Uint32 TickEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Never destroyed, so that timers that outlive static destruction can still unregister.
std::map<std::uint32_t, Timer*>& LiveTimers() {
  static auto* timers = new std::map<std::uint32_t, Timer*>;
  return *timers;
}

Uint32 PostTick(Uint32 interval, void* serial) {
  SDL_Event event{};
  event.type = TickEventType();
  event.user.code = static_cast<Sint32>(reinterpret_cast<std::uintptr_t>(serial));
  SDL_PushEvent(&event);
  return interval;
}

}  // namespace

void NativeTimerDeleter::operator()(NativeTimer* timer) const {
  if (timer->id != 0) SDL_RemoveTimer(timer->id);
  LiveTimers().erase(timer->serial);
  delete timer;
}

Timer::Timer(std::uint32_t intervalMs) : native_(new NativeTimer) {
  static std::uint32_t nextSerial = 1;
  native_->serial = nextSerial++;
  LiveTimers()[native_->serial] = this;
  TickEventType();  // registered here, on the UI thread, before any callback can run
  native_->id =
      SDL_AddTimer(intervalMs, PostTick, reinterpret_cast<void*>(std::uintptr_t{native_->serial}));
  if (native_->id == 0) ReportProblem(std::string("cannot start a timer: ") + SDL_GetError());
}

bool DeliverTick(const SDL_Event& event) {
  if (event.type != TickEventType()) return false;
  const auto found = LiveTimers().find(static_cast<std::uint32_t>(event.user.code));
  if (found != LiveTimers().end() && found->second->OnTimer) found->second->OnTimer();
  return true;
}

}  // namespace platform
