// The SDL2 backend's message box, over SDL_ShowSimpleMessageBox, and the application title from
// the program's invocation name.
#include <SDL.h>
#include <errno.h>

#include "platform/backend.h"
#include "platform/sdl/termination.h"

namespace platform {
namespace {

constexpr int StatusOfRunningProgram = 0;  // as if the window had been closed
constexpr int StatusOfFailure = 1;

}  // namespace

bool ShowNativeMessageBox(const std::string& caption, const std::string& text, bool ofFailure) {
  // Before the window system has started, no display could be opened and no box can be shown;
  // SDL would still fork a process to try, and in a process with other threads a child can
  // inherit a lock that one of them held (the sanitizers' allocator is not safe across fork).
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const ModalSection modal(ofFailure ? StatusOfFailure : StatusOfRunningProgram);
  // Flags 0: no icon. No owner window, so SDL centres the box on the screen.
  return SDL_ShowSimpleMessageBox(0, caption.c_str(), text.c_str(), nullptr) == 0;
}

std::string NativeApplicationTitle() { return program_invocation_short_name; }

}  // namespace platform
