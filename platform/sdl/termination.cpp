// The signal-waiting thread and the modal state it consults.
#include "platform/sdl/termination.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

constexpr int NoModalBox = -1;

// The status to end with while a modal box is open, or NoModalBox.
std::atomic<int> modalExitStatus{NoModalBox};

// This program's process, as its children see their parent.
pid_t programProcess = 0;

sigset_t TerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

void EndIfInModalBox() {
  const int status = modalExitStatus.load();
  if (status != NoModalBox) _exit(status);
}

void WaitForSignals() {
  const sigset_t signals = TerminationSignals();
  for (;;) {
    int received = 0;
    if (sigwait(&signals, &received) != 0) continue;
    EndIfInModalBox();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A box may have opened while the request was queued; it would hold the request until closed.
    EndIfInModalBox();
  }
}

// Runs in every child this process forks. The signals are unblocked again for whatever the child
// runs. SDL's X11 boxes run in a child of their own: one forked while a box is open is that box,
// and it ends with the program rather than staying on the screen.
void PrepareChild() {
  const sigset_t signals = TerminationSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  if (modalExitStatus.load() == NoModalBox) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != programProcess) _exit(0);  // the program ended before the child could ask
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
  programProcess = getpid();
  const sigset_t signals = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  pthread_atfork(nullptr, nullptr, PrepareChild);
  std::thread(WaitForSignals).detach();
}

ModalSection::ModalSection(int exitStatus) : outerStatus_(modalExitStatus.exchange(exitStatus)) {}

ModalSection::~ModalSection() { modalExitStatus.store(outerStatus_); }

}  // namespace platform
