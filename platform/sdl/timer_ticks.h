// The SDL2 backend's delivery of timer ticks, which arrive as SDL events.
#pragma once

#include <SDL.h>

namespace platform {

// Runs OnTimer of the timer an event is from; false when the event is no tick.
bool DeliverTick(const SDL_Event& event);

}  // namespace platform
