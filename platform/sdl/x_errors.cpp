// The X error handlers: a window gone before a request about it arrived is survived, a lost
// display ends the program with one line.
#include "platform/sdl/x_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "common/exit_status.h"
#include "platform/sdl/process.h"
#include "platform/sdl/window_system_info.h"
#include "platform/sdl/x_windows.h"

namespace platform {
namespace {

// Core requests have the numbers below this; extensions are given those from it on.
constexpr int FirstExtensionRequest = 128;

XErrorHandler handlerPassedOn = nullptr;

// The first error while trapping, as it came: its text is made once the step is over, since
// naming an extension's request asks the server.
struct HeldError {
  Display* display = nullptr;
  unsigned char errorCode = 0;
  unsigned char requestCode = 0;
  unsigned char minorCode = 0;
};

std::atomic<bool> trapping{false};
std::mutex holding;
HeldError held;

std::string FromErrorDatabase(Display* display, const std::string& request,
                              const std::string& otherwise) {
  char name[64];
  XGetErrorDatabaseText(display, "XRequest", request.c_str(), otherwise.c_str(), name, sizeof name);
  return name;
}

// The request's name from Xlib's error database ("X_SendEvent"), or its number.
std::string RequestName(Display* display, int requestCode) {
  const std::string number = std::to_string(requestCode);
  return FromErrorDatabase(display, number, number);
}

// An extension's request by its name in the error database ("X_GLXCreateContext"), or by the
// extension's name and the request's number in it ("GLX request 3"); the numbers alone for an
// extension the server no longer lists. Asks the server: not inside Xlib's error handler.
std::string ExtensionRequestName(Display* display, int requestCode, int minorCode) {
  const std::string minor = std::to_string(minorCode);
  std::string name = std::to_string(requestCode) + "." + minor;
  int count = 0;
  char** extensions = XListExtensions(display, &count);
  for (int i = 0; i < count; ++i) {
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (XQueryExtension(display, extensions[i], &opcode, &firstEvent, &firstError) &&
        opcode == requestCode) {
      const std::string extension = extensions[i];
      name = FromErrorDatabase(display, extension + "." + minor, extension + " request " + minor);
      break;
    }
  }
  if (extensions != nullptr) XFreeExtensionList(extensions);
  return name;
}

std::string ErrorText(Display* display, int errorCode) {
  char text[80];
  XGetErrorText(display, errorCode, text, sizeof text);
  return text;
}

void Hold(Display* display, const XErrorEvent& error) {
  const std::lock_guard<std::mutex> lock(holding);
  if (held.display != nullptr) return;
  held = {display, error.error_code, error.request_code, error.minor_code};
}

std::string Describe(const HeldError& error) {
  const std::string request =
      error.requestCode < FirstExtensionRequest
          ? RequestName(error.display, error.requestCode)
          : ExtensionRequestName(error.display, error.requestCode, error.minorCode);
  return "X error " + ErrorText(error.display, error.errorCode) + " in request " + request +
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
  // SDL draws its X11 box in a child of its own, which can do nothing more once another client
  // has destroyed the box's window: the program, told that no box could be shown, then writes
  // the box's message instead.
  if (getpid() != ProgramProcess()) {
    EndProcessNow(StatusOfFailure, "the message box was destroyed by another X client");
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
  if (getpid() != ProgramProcess()) _exit(StatusOfFailure);
  // Xlib cannot go on with this connection, nor could anything that would still draw or clean up.
  EndProcessNow(StatusOfFailure,
                std::string("Lost the connection to the X display ") + DisplayString(display));
}

}  // namespace

void HandleXErrors() {
  static bool handling = false;
  if (handling) return;  // a second install would pass errors on to itself
  handling = true;
  handlerPassedOn = XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnLostDisplay);
}

XErrorTrap::XErrorTrap() {
  {
    const std::lock_guard<std::mutex> lock(holding);
    held = {};
  }
  trapping.store(true);
}

XErrorTrap::~XErrorTrap() { trapping.store(false); }

std::string XErrorTrap::Caught(SDL_Window* window) const {
  SDL_SysWMinfo info;
  if (X11InfoOf(window, info)) XSync(info.info.x11.display, False);
  HeldError error;
  {
    const std::lock_guard<std::mutex> lock(holding);
    error = held;
  }
  return error.display != nullptr ? Describe(error) : std::string();
}

}  // namespace platform
