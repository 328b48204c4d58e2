// The Win32 backend's process set-up, its standard streams: a GUI program started from a console
// has none there, so it attaches to its parent's console and opens each missing stream on the
// console's output; started with no console (from Explorer), it opens them on NUL, as closed
// standard descriptors are opened on /dev/null on Linux: what is written there is lost, which is
// no failure (--help ends with 0).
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

// Points `file`, its standard `descriptor` and the system's standard handle `stream` at `device`
// (the console's output, or NUL).
void OpenOn(const wchar_t* device, std::FILE* file, int descriptor, DWORD stream) {
  const HANDLE handle =
      CreateFileW(device, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  const int opened = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_TEXT);
  if (opened < 0) {
    CloseHandle(handle);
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
  const wchar_t* device = AttachConsole(ATTACH_PARENT_PROCESS) ? L"CONOUT$" : L"NUL";
  if (outputMissing) OpenOn(device, stdout, OutputDescriptor, STD_OUTPUT_HANDLE);
  if (errorMissing) OpenOn(device, stderr, ErrorDescriptor, STD_ERROR_HANDLE);
}

}  // namespace platform
