// The Win32 backend's process set-up, its standard streams: a GUI program started from a console
// has none there, so it attaches to its parent's console and opens each missing stream on the
// console's output.
// The C runtime (msvcrt) starts a GUI program's stdout and stderr bound to no descriptor (-2),
// and freopen refuses to reopen such a stream (under Wine); so each is given the standard
// descriptor, opened on the console, directly (msvcrt's FILE is an open structure).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "platform/backend.h"

namespace platform {
namespace {

bool HasHandle(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

constexpr int OutputDescriptor = 1;
constexpr int ErrorDescriptor = 2;

// Points `file`, its standard `descriptor` and the system's standard handle `stream` at the
// console.
void OpenOnConsole(std::FILE* file, int descriptor, DWORD stream) {
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  const int opened = _open_osfhandle(reinterpret_cast<std::intptr_t>(console), _O_TEXT);
  if (opened < 0) {
    CloseHandle(console);
    return;
  }
  if (_dup2(opened, descriptor) == 0) {
    SetStdHandle(stream, reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
    file->_file = descriptor;
  }
  _close(opened);
}

}  // namespace

void PrepareNativeProcess() {
  const bool outputMissing = !HasHandle(STD_OUTPUT_HANDLE);
  const bool errorMissing = !HasHandle(STD_ERROR_HANDLE);
  // Redirected streams, or a console program's parent that passed its own, stay as they are.
  if (!outputMissing && !errorMissing) return;
  // Started from Explorer there is no console to attach to, and none is made.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (outputMissing) OpenOnConsole(stdout, OutputDescriptor, STD_OUTPUT_HANDLE);
  if (errorMissing) OpenOnConsole(stderr, ErrorDescriptor, STD_ERROR_HANDLE);
}

}  // namespace platform
