// Timer ticks as SDL user events. The callback thread touches nothing but SDL's event queue: it
// posts the timer's serial number, and the UI thread looks the timer up, so a tick still queued
// when its timer is gone finds nothing and is dropped.
#include "platform/timer.h"

#include <map>
#include <string>

#include "platform/problem_report.h"

namespace platform {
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

Timer::Timer(std::uint32_t intervalMs) {
  static std::uint32_t nextSerial = 1;
  serial_ = nextSerial++;
  LiveTimers()[serial_] = this;
  TickEventType();  // registered here, on the UI thread, before any callback can run
  id_ = SDL_AddTimer(intervalMs, PostTick, reinterpret_cast<void*>(std::uintptr_t{serial_}));
  if (id_ == 0) ReportProblem(std::string("cannot start a timer: ") + SDL_GetError());
}

Timer::~Timer() {
  if (id_ != 0) SDL_RemoveTimer(id_);
  LiveTimers().erase(serial_);
}

bool Timer::DeliverTick(const SDL_Event& event) {
  if (event.type != TickEventType()) return false;
  const auto found = LiveTimers().find(static_cast<std::uint32_t>(event.user.code));
  if (found != LiveTimers().end() && found->second->OnTimer) found->second->OnTimer();
  return true;
}

}  // namespace platform
