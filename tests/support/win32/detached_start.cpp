// Starts a program as a console program starts a GUI program it does not share its console with
// (DETACHED_PROCESS: no console and no standard handles of its own), waits for it, and ends with
// its exit status. With --without-console it first gives up its own console, so that the program
// starts as from Explorer, with no console anywhere to find.
//   detached_start [--without-console] PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/win32/exit_status.h"

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--without-console") == 0) {
    FreeConsole();
    ++first;
  }
  if (first >= argc) {
    std::fputs("usage: detached_start [--without-console] PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  std::string commandLine;
  for (int i = first; i < argc; ++i) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += '"' + std::string(argv[i]) + '"';
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                      nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "detached_start: cannot start %s: error %lu\n", argv[first],
                 GetLastError());
    return 2;
  }
  return testing_support::ExitStatusOf(process);
}
