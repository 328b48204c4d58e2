// For the test tools that start a program and end as it ends.
#pragma once

#include <windows.h>

namespace testing_support {

// Waits for the started process to end, lets go of it, and returns its exit status.
inline int ExitStatusOf(PROCESS_INFORMATION& process) {
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

}  // namespace testing_support
