// The signal-waiting thread and the state it consults: end at once, or ask the loop to quit.
#include "platform/sdl/termination.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "common/exit_status.h"
#include "platform/sdl/process.h"

namespace platform {
namespace {

constexpr int QuitRequest = -1;

// The status to end with at once, or QuitRequest.
std::atomic<int> endAtOnceStatus{QuitRequest};

sigset_t TerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGHUP);
  return signals;
}

void EndIfHeld() {
  const int status = endAtOnceStatus.load();
  if (status != QuitRequest) EndProcessNow(status, "");
}

void WaitForSignals() {
  const sigset_t signals = TerminationSignals();
  for (;;) {
    int received = 0;
    if (sigwait(&signals, &received) != 0) continue;
    EndIfHeld();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The thread may have been held since the request was queued; it would hold the request.
    EndIfHeld();
  }
}

// Runs in every child this process forks. The signals are unblocked again for whatever the child
// runs, and SIGPIPE kills it again, as programs expect. SDL's X11 boxes run in a child of their
// own: one forked while the thread is held is that box, and it ends with the program rather than
// staying on the screen.
void PrepareChild() {
  const sigset_t signals = TerminationSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_DFL);
  if (endAtOnceStatus.load() == QuitRequest) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The program ended before the child could ask.
  if (getppid() != ProgramProcess()) _exit(StatusOfSuccess);
}

}  // namespace

void KeepSDLFromTerminationSignals() {
  // SDL's own handlers would only queue a quit request, which a modal box's loop never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void WatchTerminationSignals() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  const sigset_t signals = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  pthread_atfork(nullptr, nullptr, PrepareChild);
  std::thread(WaitForSignals).detach();
}

EndAtOnceSection::EndAtOnceSection(int exitStatus)
    : outerStatus_(endAtOnceStatus.exchange(exitStatus)) {}

EndAtOnceSection::~EndAtOnceSection() { endAtOnceStatus.store(outerStatus_); }

}  // namespace platform
