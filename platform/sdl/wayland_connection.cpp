// The watch on the Wayland compositor, and a broken connection told apart from a quit request.
#include "platform/sdl/wayland_connection.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "common/exit_status.h"
#include "platform/message_box.h"
#include "platform/sdl/process.h"
#include "platform/sdl/window_system_info.h"

namespace platform {
namespace {

constexpr const char* DefaultDisplay = "wayland-0";
constexpr int NoWatch = -1;
constexpr int CompositorEndMs = 2000;  // how long an ending compositor may take to close

// SDL keeps one connection to the compositor for all its windows.
wl_display* connection = nullptr;

int watch = NoWatch;   // the watch's socket
std::string lostLine;  // made before anything can crash, for the crash handler to write
struct sigaction crashActionPassedOn {};

std::string SocketPath() {
  const std::string name = WaylandDisplayName();
  if (name[0] == '/') return name;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr ? std::string(runtime) + "/" + name : std::string();
}

std::string LostSentence() {
  return "Lost the connection to the Wayland display " + WaylandDisplayName();
}

// Whether the watch's socket has hung up, waiting up to `timeoutMs` (-1: until it does). What the
// compositor would send (it sends nothing unasked) is read and dropped. Safe in a signal handler.
bool WatchHungUp(int timeoutMs) {
  pollfd watched{watch, POLLIN, 0};
  for (;;) {
    const int ready = poll(&watched, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    if ((watched.revents & (POLLHUP | POLLERR)) != 0) return true;
    char dropped[256];
    const ssize_t read = recv(watch, dropped, sizeof dropped, MSG_DONTWAIT);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR)) return true;
  }
}

bool CompositorGone() {
  if (connection != nullptr && wl_display_get_error(connection) != 0) return true;
  return watch != NoWatch && WatchHungUp(0);
}

void WaitForCompositorEnd() {
  if (WatchHungUp(-1)) EndProcessNow(StatusOfFailure, LostSentence());
}

// A compositor that is ending may first take its globals away, and SDL then crashes on one it
// never got, just before the compositor's sockets close: the watch is given a moment to hang up.
void OnCrash(int signal) {
  if (WatchHungUp(CompositorEndMs)) EndProcessNowFromSignalHandler(StatusOfFailure, lostLine);
  // Returning runs the faulting instruction again, which then crashes as before.
  sigaction(signal, &crashActionPassedOn, nullptr);
}

}  // namespace

std::string WaylandDisplayName() {
  const char* named = std::getenv("WAYLAND_DISPLAY");
  return named != nullptr && named[0] != '\0' ? named : DefaultDisplay;
}

bool WaylandDisplayNamed() {
  const char* named = std::getenv("WAYLAND_DISPLAY");
  if (named != nullptr && named[0] != '\0') return true;
  const std::string path = SocketPath();
  return !path.empty() && access(path.c_str(), F_OK) == 0;
}

void WatchCompositor() {
  if (watch != NoWatch || std::getenv("WAYLAND_SOCKET") != nullptr) return;
  const std::string path = SocketPath();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socketOfWatch = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketOfWatch < 0) return;
  if (connect(socketOfWatch, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socketOfWatch);
    return;
  }
  watch = socketOfWatch;
  lostLine = ApplicationTitle() + ": " + LostSentence() + "\n";
  std::thread(WaitForCompositorEnd).detach();
}

CompositorLossDuringStart::CompositorLossDuringStart() {
  if (watch == NoWatch) return;
  struct sigaction onCrash {};
  onCrash.sa_handler = OnCrash;
  sigemptyset(&onCrash.sa_mask);
  sigaction(SIGSEGV, &onCrash, &crashActionPassedOn);
}

CompositorLossDuringStart::~CompositorLossDuringStart() {
  if (watch != NoWatch) sigaction(SIGSEGV, &crashActionPassedOn, nullptr);
}

void NoteWaylandConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (WindowSystemInfo(window, info) && info.subsystem == SDL_SYSWM_WAYLAND) {
    connection = info.info.wl.display;
  }
}

void EndIfCompositorLost() {
  if (CompositorGone()) EndProcessNow(StatusOfFailure, LostSentence());
}

}  // namespace platform
