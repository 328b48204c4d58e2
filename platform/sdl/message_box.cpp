// The SDL2 backend's message boxes, over SDL_ShowSimpleMessageBox, with standard error as the
// fallback, and the application title from the program's invocation name.
#include "platform/message_box.h"

#include <SDL.h>
#include <errno.h>

#include <cstdio>

#include "platform/sdl/termination.h"
#include "platform/test_hooks.h"

namespace platform {
namespace {

constexpr int StatusOfRunningProgram = 0;  // as if the window had been closed
constexpr int StatusOfFailure = 1;

void ShowBox(const std::string& caption, const std::string& text, int statusIfSignalled) {
  if (test_hooks::TakeMessage(caption, text)) return;
  const ModalSection modal(statusIfSignalled);
  // Flags 0: no icon. No owner window, so SDL centres the box on the screen.
  if (SDL_ShowSimpleMessageBox(0, caption.c_str(), text.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

}  // namespace

void ShowErrorBox(const std::string& text) { ShowBox("Error", text, StatusOfRunningProgram); }

void ShowMessage(const std::string& text) {
  ShowBox(ApplicationTitle(), text, StatusOfRunningProgram);
}

void ShowFailureMessage(const std::string& text) {
  ShowBox(ApplicationTitle(), text, StatusOfFailure);
}

std::string ApplicationTitle() { return program_invocation_short_name; }

}  // namespace platform
