// Preloaded into a program under measurement: at its first SDL_GL_SwapWindow, prints the wall
// clock in nanoseconds ("first frame presented at N"), then forwards every call to SDL.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

using SwapFunction = void (*)(SDL_Window*);

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto real = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static bool reported = false;
  real(window);
  if (!reported) {
    reported = true;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first frame presented at %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  }
}
