// The window system of the Linux build: SDL's video subsystem.
#include "tests/support/window_system.h"

#include <SDL.h>

#include <cstdio>

namespace testing_support {

bool StartWindowSystem() {
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
  std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
  return false;
}

}  // namespace testing_support
