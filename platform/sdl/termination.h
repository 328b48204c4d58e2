// Ending the program on SIGTERM, SIGINT and SIGHUP (its terminal closed) as closing its window
// would: the event loop is asked to quit, the forms are destroyed, and the program returns its
// usual status. While the system holds the user-interface thread, where no quit request would be
// read (SDL's boxes, which run a loop of their own; SDL's wait for a shown window), the process
// ends at once instead, and a box goes with it (SDL shows an X11 box from a child process; a child
// forked while a box is open ends when the program does). Implemented: SIGTERM, SIGINT, SIGHUP; a
// thread of its own waits for them (sigwait), so nothing runs in signal-handler context. Left out:
// the other signals keep their default actions.
#pragma once

namespace platform {

// Keeps SDL from handling the termination signals itself. Call before SDL starts.
void KeepSDLFromTerminationSignals();

// Blocks the termination signals on this and every thread started later, and starts the thread
// that waits for them. Call once SDL's video (and with it its event queue) has started, before
// any other thread exists; until then the signals keep their default actions. Programs started
// by this one (fork) get the signals unblocked again, and SIGPIPE's default action back.
void WatchTerminationSignals();

// While one exists, the system holds the user-interface thread: a termination signal ends the
// process at once with `exitStatus`.
class EndAtOnceSection {
 public:
  explicit EndAtOnceSection(int exitStatus);
  ~EndAtOnceSection();
  EndAtOnceSection(const EndAtOnceSection&) = delete;
  EndAtOnceSection& operator=(const EndAtOnceSection&) = delete;

 private:
  int outerStatus_;
};

}  // namespace platform
