// The Linux process's set-up and its end at once. Set up: standard streams that the process was
// started without are opened on /dev/null, so that no file or socket opened later takes their
// number (an X connection on descriptor 2 would receive the program's problem lines); a pipe whose
// reader has gone loses what is written to it, not the program (SIGPIPE ignored); its heap gives
// large blocks back to the system.
#include "platform/sdl/process.h"

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/backend.h"
#include "platform/problem_report.h"

namespace platform {
namespace {

constexpr int LargeBlockBytes = 128 * 1024;  // glibc's initial mmap threshold
constexpr int HeapSlackBytes = 1024 * 1024;  // free heap top kept for the next frame

constexpr int StandardStreams = 3;  // standard input, output and error

pid_t programProcess = 0;
std::atomic<bool> ending{false};

// open() takes the lowest free number, so the closed ones are refilled in order.
void OpenClosedStandardStreams() {
  for (int stream = 0; stream < StandardStreams; ++stream) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    open("/dev/null", O_RDWR);
  }
}

// Lets the first caller go on to end the process; any later one waits for that end.
void ClaimTheEnd() {
  if (ending.exchange(true)) {
    for (;;) pause();
  }
}

}  // namespace

void PrepareNativeProcess() {
  OpenClosedStandardStreams();
  programProcess = getpid();
  signal(SIGPIPE, SIG_IGN);
  // A fixed mmap threshold: glibc otherwise raises it whenever a large block is freed, after which
  // the OpenGL driver's window-sized buffers, reallocated on every resize, come from the heap and
  // its fragments stay resident. Fixed, such buffers go back to the system when freed. Fixing it
  // also fixes the trim threshold, which at its default would give back and regrow the heap
  // around the driver's per-frame allocations, thousands of times a second.
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, HeapSlackBytes);
}

pid_t ProgramProcess() { return programProcess; }

void EndProcessNow(int status, const std::string& line) {
  ClaimTheEnd();
  if (!line.empty()) ReportProblem(line);
  std::fflush(stderr);
  _exit(status);
}

void EndProcessNowFromSignalHandler(int status, const std::string& wholeLine) {
  ClaimTheEnd();
  const ssize_t written = write(STDERR_FILENO, wholeLine.data(), wholeLine.size());
  static_cast<void>(written);  // nothing more can be done about a line that cannot be written
  _exit(status);
}

}  // namespace platform
