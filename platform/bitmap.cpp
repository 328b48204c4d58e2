// Bitmap loading: the file is read whole (a regular file of bounded size), its headers screened,
// and the bytes decoded by SDL_LoadBMP_RW; the pixels are kept as 0x00BBGGRR values.
#include "platform/bitmap.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/bmp_screening.h"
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

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a FIFO of that name cannot stall start-up before it is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw Exception(std::string("cannot open it: ") + std::strerror(errno));
  const OpenFile file(fd);

  struct stat info;
  if (::fstat(fd, &info) != 0)
    throw Exception(std::string("cannot read it: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw Exception("not a regular file");
  if (static_cast<std::uint64_t>(info.st_size) > MaxBmpFileBytes)
    throw Exception("the file is too large");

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

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

}  // namespace

void Bitmap::LoadFromFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  LoadFromMemory(bytes.data(), bytes.size());
}

void Bitmap::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  width_ = height_ = 0;
  pixels_.clear();

  const std::string problem = ScreenBmpHeaders(data, size);
  if (!problem.empty()) throw Exception(problem);

  SurfacePtr decoded(SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1));
  if (!decoded) throw Exception(std::string("the decoder refused it: ") + SDL_GetError());
  // XBGR8888 is a packed format whose 32-bit value is exactly the 0x00BBGGRR layout.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XBGR8888, 0));
  if (!converted) throw Exception(std::string("the decoder refused it: ") + SDL_GetError());

  const int width = converted->w;
  const int height = converted->h;
  std::vector<PixelColor> pixels(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    const auto* source = reinterpret_cast<const std::uint8_t*>(converted->pixels) +
                         static_cast<std::size_t>(row) * converted->pitch;
    for (int column = 0; column < width; ++column) {
      std::uint32_t word;
      std::memcpy(&word, source + column * 4, sizeof word);
      pixels[static_cast<std::size_t>(row) * width + column] = word & 0x00FFFFFF;
    }
  }
  width_ = width;
  height_ = height;
  pixels_.swap(pixels);
}

PixelColor Bitmap::Pixel(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return InvalidColor;
  return pixels_[static_cast<std::size_t>(row) * width_ + column];
}

}  // namespace platform
