// The SDL2 backend's whole-file reading, with POSIX calls: a non-blocking open, so that a FIFO of
// that name cannot stall start-up before it is refused, and fstat to refuse anything but a regular
// file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/backend.h"
#include "platform/exception.h"

namespace platform {
namespace {

// Closes a file descriptor when the read is over, however it ends.
struct OpenFile {
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  ~OpenFile() { ::close(fd); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  const int fd;
};

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw Exception(std::string("cannot open it: ") + std::strerror(errno));
  const OpenFile file(fd);

  struct stat info;
  if (::fstat(fd, &info) != 0)
    throw Exception(std::string("cannot read it: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw Exception("not a regular file");
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) throw Exception("the file is too large");

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Exception(std::string("cannot read it: ") + std::strerror(errno));
    if (got == 0) break;  // the file shrank while being read
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace platform
