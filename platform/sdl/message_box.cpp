// The SDL2 backend's message box, over SDL_ShowSimpleMessageBox, and the application title from
// the program's invocation name. A box is no place to learn that the display has gone: a
// compositor that has ended, or a window another X client has destroyed, ends the program before
// a box opens and once it is dismissed, as it would have had no box been open.
#include <SDL.h>
#include <errno.h>

#include "common/exit_status.h"
#include "platform/backend.h"
#include "platform/sdl/termination.h"
#include "platform/sdl/wayland_connection.h"
#include "platform/sdl/x_windows.h"

namespace platform {
namespace {

void EndIfDisplayGone() {
  EndIfCompositorEnding();
  EndIfWindowDestroyedOutside();
}

}  // namespace

bool ShowNativeMessageBox(const std::string& caption, const std::string& text, bool ofFailure) {
  // Before the window system has started, no display could be opened and no box can be shown;
  // SDL would still fork a process to try, and in a process with other threads a child can
  // inherit a lock that one of them held (the sanitizers' allocator is not safe across fork).
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  EndIfDisplayGone();
  bool shown = false;
  {
    // A signal while the box is open ends the program: after a failure with 1, otherwise as a
    // close would.
    const EndAtOnceSection held(ofFailure ? StatusOfFailure : StatusOfSuccess);
    // Flags 0: no icon. No owner window, so SDL centres the box on the screen.
    shown = SDL_ShowSimpleMessageBox(0, caption.c_str(), text.c_str(), nullptr) == 0;
  }
  EndIfDisplayGone();
  return shown;
}

std::string NativeApplicationTitle() { return program_invocation_short_name; }

}  // namespace platform
