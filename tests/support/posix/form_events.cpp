// A form's window events on the Linux build: SDL's window calls, and SDL events in SDL's queue
// for what a user does (a close, a key), as SDL queues them from the X server.
#include "tests/support/form_events.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/native_window.h"

namespace testing_support {
namespace {

SDL_Window* WindowOf(const platform::Form& form) { return form.Native()->window; }

void Push(SDL_Event event) {
  if (SDL_PushEvent(&event) != 1) std::abort();
}

}  // namespace

void ResizeWindow(platform::Form& form, int width, int height) {
  SDL_SetWindowSize(WindowOf(form), width, height);
}

void AskToClose(platform::Form& form) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  event.window.windowID = SDL_GetWindowID(WindowOf(form));
  Push(event);
}

void PressKey(platform::Form& form, VirtualKey key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.windowID = SDL_GetWindowID(WindowOf(form));
  event.key.keysym.scancode = key == VK_ESCAPE ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_F1;
  Push(event);
}

}  // namespace testing_support
