// A broken connection to the Wayland compositor, told apart from a quit request.
#include "platform/sdl/wayland_connection.h"

#include <SDL_syswm.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

constexpr int StatusOfLostDisplay = 1;  // as for a lost X display

// SDL keeps one connection to the compositor for all its windows.
wl_display* connection = nullptr;

const char* DisplayName() {
  const char* named = std::getenv("WAYLAND_DISPLAY");
  return named != nullptr && named[0] != '\0' ? named : "wayland-0";
}

}  // namespace

void NoteWaylandConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_WAYLAND) {
    connection = info.info.wl.display;
  }
}

void EndIfCompositorLost() {
  if (connection == nullptr || wl_display_get_error(connection) == 0) return;
  std::fprintf(stderr, "Lost the connection to the Wayland display %s\n", DisplayName());
  std::fflush(stderr);
  _exit(StatusOfLostDisplay);
}

}  // namespace platform
