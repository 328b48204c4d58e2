// The X error handlers: a window gone before a request about it arrived is survived, a lost
// display ends the program with one line.
#include "platform/sdl/x_errors.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/sdl/x_windows.h"

namespace platform {
namespace {

constexpr int StatusOfLostDisplay = 1;

XErrorHandler handlerPassedOn = nullptr;
pid_t programProcess = 0;

std::atomic<bool> trapping{false};
std::mutex holding;
std::string heldError;  // the first error while trapping

// The request's name from Xlib's error database ("X_SendEvent"), or its number.
std::string RequestName(Display* display, int requestCode) {
  const std::string number = std::to_string(requestCode);
  char name[64];
  XGetErrorDatabaseText(display, "XRequest", number.c_str(), number.c_str(), name, sizeof name);
  return name;
}

std::string ErrorText(Display* display, int errorCode) {
  char text[80];
  XGetErrorText(display, errorCode, text, sizeof text);
  return text;
}

void Hold(Display* display, const XErrorEvent& error) {
  const std::lock_guard<std::mutex> lock(holding);
  if (!heldError.empty()) return;
  heldError = "X error " + ErrorText(display, error.error_code) + " in request " +
              RequestName(display, error.request_code) + "." + std::to_string(error.minor_code) +
              " while setting up OpenGL";
}

// Runs inside Xlib: it only writes, and makes no request of the server.
int OnXError(Display* display, XErrorEvent* error) {
  if (trapping.load()) {
    Hold(display, *error);
    return 0;
  }
  if (error->error_code != BadWindow && error->error_code != BadDrawable) {
    return handlerPassedOn != nullptr ? handlerPassedOn(display, error) : 0;
  }
  // The window's destruction by another client is reported once, when its event is read.
  if (IsProgramXWindow(error->resourceid)) return 0;
  std::fprintf(stderr, "X error ignored: %s in %s about window 0x%lx, which no longer exists\n",
               ErrorText(display, error->error_code).c_str(),
               RequestName(display, error->request_code).c_str(), error->resourceid);
  return 0;
}

int OnLostDisplay(Display* display) {
  // SDL shows an X11 message box from a child process with a connection of its own, which loses
  // the display with the program: the program, once the box has gone, says so for both.
  if (getpid() != programProcess) _exit(StatusOfLostDisplay);
  std::fprintf(stderr, "Lost the connection to the X display %s\n", DisplayString(display));
  std::fflush(stderr);
  // Xlib cannot go on with this connection, nor could anything that would still draw or clean up.
  _exit(StatusOfLostDisplay);
}

}  // namespace

void HandleXErrors() {
  static bool handling = false;
  if (handling) return;  // a second install would pass errors on to itself
  handling = true;
  programProcess = getpid();
  handlerPassedOn = XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnLostDisplay);
}

XErrorTrap::XErrorTrap() {
  {
    const std::lock_guard<std::mutex> lock(holding);
    heldError.clear();
  }
  trapping.store(true);
}

XErrorTrap::~XErrorTrap() { trapping.store(false); }

std::string XErrorTrap::Caught(SDL_Window* window) const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XSync(info.info.x11.display, False);
  }
  const std::lock_guard<std::mutex> lock(holding);
  return heldError;
}

}  // namespace platform
