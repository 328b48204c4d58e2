// The program's process as the rest of the SDL2 backend needs it: which process it is (SDL shows
// an X11 message box from a child it forks, which inherits every handler of the program's), and
// ending it at once where nothing could still draw or clean up (a lost display, a termination
// signal while the system holds the user-interface thread).
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// The program's own process, as its children see their parent.
pid_t ProgramProcess();

// Ends the process at once with `status`, after `line` (unless empty) on standard error as a
// problem line. Safe on any thread; when two threads end it, the first one's line is the one
// written, and the other waits for the end.
[[noreturn]] void EndProcessNow(int status, const std::string& line);
// The same from a signal handler: `wholeLine`, made beforehand, is written as it is.
[[noreturn]] void EndProcessNowFromSignalHandler(int status, const std::string& wholeLine);

}  // namespace platform
