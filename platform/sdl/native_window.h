// What the SDL2 backend keeps for a form, and the delivery of SDL's window and key events to it.
#pragma once

#include <SDL.h>

#include "platform/form.h"

namespace platform {

struct NativeWindow {
  SDL_Window* window = nullptr;
};

// The SDL window of a form; null while it has none.
SDL_Window* WindowOf(const Form& form);
// The form an SDL window belongs to; null for a window no form made.
Form* FormOfWindow(SDL_Window* window);

void DeliverWindowEvent(Form& form, const SDL_WindowEvent& event);
void DeliverKeyDown(Form& form, const SDL_KeyboardEvent& event);

}  // namespace platform
