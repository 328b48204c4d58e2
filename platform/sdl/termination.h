// Ending the program on SIGTERM and SIGINT as closing its window would: the event loop is asked
// to quit, the forms are destroyed, and the program returns its usual status. While a modal box
// holds the user-interface thread (SDL's boxes run a loop of their own that sees no quit request),
// the process ends at once instead, and the box goes with it (SDL shows an X11 box from a child
// process; a child forked while a box is open ends when the program does).
// Implemented: SIGTERM, SIGINT; a thread of its own waits for them (sigwait), so nothing runs in
// signal-handler context. Left out: SIGHUP and the other signals keep their default actions.
#pragma once

namespace platform {

// Keeps SDL from handling SIGTERM and SIGINT itself. Call before SDL starts.
void KeepSDLFromTerminationSignals();

// Blocks SIGTERM and SIGINT on this and every thread started later, and starts the thread that
// waits for them. Call before any other thread exists. Programs started by this one (fork) get
// the signals unblocked again. Until then the signals keep their default actions.
void WatchTerminationSignals();

// While one exists, a modal box holds the user-interface thread: a termination signal ends the
// process at once with `exitStatus`.
class ModalSection {
 public:
  explicit ModalSection(int exitStatus);
  ~ModalSection();
  ModalSection(const ModalSection&) = delete;
  ModalSection& operator=(const ModalSection&) = delete;

 private:
  int outerStatus_;
};

}  // namespace platform
