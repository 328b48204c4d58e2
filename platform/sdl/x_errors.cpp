// The X error handlers: a window gone before a request about it arrived is survived, a lost
// display ends the program with one line.
#include "platform/sdl/x_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/sdl/x_windows.h"

namespace platform {
namespace {

constexpr int StatusOfLostDisplay = 1;

XErrorHandler handlerPassedOn = nullptr;

// The request's name from Xlib's error database ("X_SendEvent"), or its number.
std::string RequestName(Display* display, int requestCode) {
  const std::string number = std::to_string(requestCode);
  char name[64];
  XGetErrorDatabaseText(display, "XRequest", number.c_str(), number.c_str(), name, sizeof name);
  return name;
}

// Runs inside Xlib: it only writes, and makes no request of the server.
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code != BadWindow && error->error_code != BadDrawable) {
    return handlerPassedOn != nullptr ? handlerPassedOn(display, error) : 0;
  }
  // The window's destruction by another client is reported once, when its event is read.
  if (IsProgramXWindow(error->resourceid)) return 0;
  char text[80];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error ignored: %s in %s about window 0x%lx, which no longer exists\n",
               text, RequestName(display, error->request_code).c_str(), error->resourceid);
  return 0;
}

int OnLostDisplay(Display* display) {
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
  handlerPassedOn = XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnLostDisplay);
}

}  // namespace platform
