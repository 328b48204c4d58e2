// Whole-file reading with Win32 calls: the file is opened for reading with others still allowed
// to read, write, rename or delete it (as any file can be read on Linux while another program
// holds it), and refused unless it is a file on disk (not a directory, pipe or device).
#include <windows.h>

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/win32/error_text.h"

namespace platform {
namespace {

// Closes a file handle when the read is over, however it ends.
struct OpenFile {
  explicit OpenFile(HANDLE opened) : handle(opened) {}
  ~OpenFile() { CloseHandle(handle); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  const HANDLE handle;
};

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // Backup semantics open a directory too, so that it is refused for what it is.
  const HANDLE handle = CreateFileW(Widen(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw Exception("cannot open it: " + LastErrorText());
  const OpenFile file(handle);

  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileType(handle) != FILE_TYPE_DISK) throw Exception("not a regular file");
  if (!GetFileInformationByHandle(handle, &information)) {
    throw Exception("cannot read it: " + LastErrorText());
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw Exception("not a regular file");
  }
  const std::uint64_t size =
      (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
  if (size > maxBytes) throw Exception("the file is too large");

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(handle, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &got,
                  nullptr)) {
      throw Exception("cannot read it: " + LastErrorText());
    }
    if (got == 0) break;  // the file shrank while being read
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace platform
