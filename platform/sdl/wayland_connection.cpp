// The watch on the Wayland compositor, and a broken connection told apart from a quit request.
#include "platform/sdl/wayland_connection.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
constexpr int CrashWaitStepMs = 10;

// SDL keeps one connection to the compositor for all its windows.
wl_display* connection = nullptr;

// The watch: a connection of its own, read by its own thread (the default queue), and asked
// whether the compositor still answers on a queue of the asking thread's.
wl_display* watch = nullptr;
int watchSocket = NoWatch;
std::atomic<bool> compositorGone{false};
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

// The compositor sends nothing unasked: the watch reads until its connection breaks.
void ReadWatch() {
  while (wl_display_dispatch(watch) >= 0) {
  }
  compositorGone.store(true);
  EndProcessNow(StatusOfFailure, LostSentence());
}

bool WatchHungUp() {
  pollfd watched{watchSocket, POLLIN, 0};
  return compositorGone.load() ||
         (poll(&watched, 1, 0) > 0 && (watched.revents & (POLLHUP | POLLERR)) != 0);
}

// A compositor that is ending may first take its globals away, and SDL then crashes on one it
// never got, just before the compositor's sockets close: the watch is given a moment to hang up.
// Only what is safe in a signal handler.
void OnCrash(int signal) {
  const timespec step{0, CrashWaitStepMs * 1000 * 1000};
  for (int waited = 0; waited <= CompositorEndMs; waited += CrashWaitStepMs) {
    if (WatchHungUp()) EndProcessNowFromSignalHandler(StatusOfFailure, lostLine);
    nanosleep(&step, nullptr);
  }
  // Returning runs the faulting instruction again, which then crashes as before.
  sigaction(signal, &crashActionPassedOn, nullptr);
}

bool CompositorGone() {
  if (connection != nullptr && wl_display_get_error(connection) != 0) return true;
  return compositorGone.load() || (watch != nullptr && wl_display_get_error(watch) != 0);
}

// Whether the compositor has ended or is ending: one that runs answers the watch at once, one that
// is ending answers no more and closes its connections.
bool CompositorEnding() {
  if (CompositorGone()) return true;
  if (watch == nullptr) return false;
  wl_event_queue* queue = wl_display_create_queue(watch);
  const bool answered = wl_display_roundtrip_queue(watch, queue) >= 0;
  wl_event_queue_destroy(queue);
  return !answered;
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

void OpenCompositorWatch() {
  if (watch != nullptr || std::getenv("WAYLAND_SOCKET") != nullptr) return;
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
  watch = wl_display_connect_to_fd(socketOfWatch);
  if (watch == nullptr) {
    close(socketOfWatch);
    return;
  }
  watchSocket = socketOfWatch;
  lostLine = ApplicationTitle() + ": " + LostSentence() + "\n";
}

void FollowCompositorWatch() {
  if (watch != nullptr) std::thread(ReadWatch).detach();
}

CompositorLossDuringStart::CompositorLossDuringStart() {
  if (watch == nullptr) return;
  struct sigaction onCrash {};
  onCrash.sa_handler = OnCrash;
  sigemptyset(&onCrash.sa_mask);
  sigaction(SIGSEGV, &onCrash, &crashActionPassedOn);
}

CompositorLossDuringStart::~CompositorLossDuringStart() {
  if (watch != nullptr) sigaction(SIGSEGV, &crashActionPassedOn, nullptr);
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

void EndIfCompositorEnding() {
  if (CompositorEnding()) EndProcessNow(StatusOfFailure, LostSentence());
}

}  // namespace platform
