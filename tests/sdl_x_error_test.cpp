// X errors provoked on the program's own X connection, each in a child process: what the program
// writes and the status it ends with. An error about a window that is gone is survived, with
// one line; another error still ends the program through Xlib; so does a lost display, with one
// line and status 1.
#include <gtest/gtest.h>

// After GoogleTest, whose names Xlib's macros (None, Bool) would replace.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/application.h"

namespace {

// What the test writes once the program has come through the provoked error.
constexpr const char* CarriedOn = "carried on\n";

// The X display and a window of the program's, as SDL opened them.
struct ProgramWindow {
  SDL_Window* window;
  Display* display;
  Window id;
};

ProgramWindow OpenProgramWindow() {
  SDL_Window* window = SDL_CreateWindow("x errors", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info)) {
    std::fprintf(stderr, "no SDL window: %s\n", SDL_GetError());
    std::exit(2);
  }
  return {window, info.info.x11.display, info.info.x11.window};
}

// A window of the program's connection, already destroyed.
Window DestroyedWindow(Display* display) {
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, window);
  return window;
}

void SendEventTo(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.format = 32;
  event.xclient.message_type = XA_WM_NAME;  // any atom: the window is checked first
  XSendEvent(display, window, False, NoEventMask, &event);
}

// Another client's connection to the same display, as a window manager or xkill would have.
Display* OtherClient() {
  Display* other = XOpenDisplay(nullptr);
  if (other == nullptr) std::exit(2);
  return other;
}

struct ProvokedError {
  const char* name;
  std::function<void(const ProgramWindow&)> provoke;
  int status;
  const char* output;  // a regular expression for the whole of standard error
};

const ProvokedError ProvokedErrors[] = {
    {"an event sent to a destroyed window",
     [](const ProgramWindow& program) {
       SendEventTo(program.display, DestroyedWindow(program.display));
       XSync(program.display, False);
     },
     0,
     "^X error ignored: BadWindow \\(invalid Window parameter\\) in X_SendEvent about window "
     "0x[0-9a-f]+, which no longer exists\ncarried on\n$"},
    {"a drawing on a destroyed window",
     [](const ProgramWindow& program) {
       const GC context =
           XCreateGC(program.display, DefaultRootWindow(program.display), 0, nullptr);
       XFillRectangle(program.display, DestroyedWindow(program.display), context, 0, 0, 1, 1);
       XFreeGC(program.display, context);
       XSync(program.display, False);
     },
     0,
     "^X error ignored: BadDrawable \\(invalid Pixmap or Window parameter\\) in "
     "X_PolyFillRectangle about window 0x[0-9a-f]+, which no longer exists\ncarried on\n$"},
    // SDL's own requests about it fail, the last ones as SDL quits and closes its connections.
    {"the program's window destroyed by another client",
     [](const ProgramWindow& program) {
       Display* other = OtherClient();
       XDestroyWindow(other, program.id);
       XCloseDisplay(other);
       SDL_SetWindowTitle(program.window, "gone");
     },
     0,
     "^(X error ignored: [^\n]+ about window 0x[0-9a-f]+, which no longer exists\n)+carried on\n$"},
    {"another error: an atom that does not exist",
     [](const ProgramWindow& program) {
       XDeleteProperty(program.display, program.id, 0x1fffffff);
       XSync(program.display, False);
     },
     1, "^X Error of failed request:  BadAtom \\(invalid Atom parameter\\)\n"},
    {"the display closes the connection",
     [](const ProgramWindow& program) {
       Display* other = OtherClient();
       XKillClient(other, program.id);
       XCloseDisplay(other);
       XSync(program.display, False);
     },
     1, "^platform_tests: Lost the connection to the X display [^\n]+\n$"},
    {"the connection's socket closed under it",
     [](const ProgramWindow& program) {
       close(ConnectionNumber(program.display));
       XSync(program.display, False);
     },
     1, "^platform_tests: Lost the connection to the X display [^\n]+\n$"},
};

// The child's whole life: the program's start of the window system, the error, the window
// system's end (where errors still on their way are read), and on.
[[noreturn]] void RunProvoked(const ProvokedError& error) {
  {
    platform::Application application;
    application.Initialize();
    error.provoke(OpenProgramWindow());
  }
  std::fputs(CarriedOn, stderr);
  std::exit(0);
}

TEST(XErrors, AWindowGoneIsSurvivedAndALostDisplayEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // SDL runs threads of its own
  for (const ProvokedError& error : ProvokedErrors) {
    EXPECT_EXIT(RunProvoked(error), testing::ExitedWithCode(error.status), error.output)
        << "after " << error.name;
  }
}

}  // namespace
