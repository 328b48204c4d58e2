// BMP decoding by SDL_LoadBMP_RW, converted to XBGR8888, a packed format whose 32-bit value is
// exactly the 0x00BBGGRR layout.
#include "platform/bmp_decoding.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/exception.h"

namespace platform {
namespace {

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Reads SDL's last error, so it has to be called straight after the SDL call that failed, before
// another one can replace the text.
[[noreturn]] void Refuse() {
  throw Exception(std::string("the decoder refused it: ") + SDL_GetError());
}

}  // namespace

DecodedImage DecodeBmp(const std::uint8_t* data, std::size_t size) {
  // The final 1 has SDL close the memory stream whether or not decoding succeeds, so nothing is
  // left to free here.
  SurfacePtr decoded(SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1));
  if (!decoded) Refuse();
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XBGR8888, 0));
  if (!converted) Refuse();

  DecodedImage image;
  image.width = converted->w;
  image.height = converted->h;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int row = 0; row < image.height; ++row) {
    // Rows are found by pitch, since SDL may pad a row beyond width * 4 bytes.
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels) +
                         static_cast<std::size_t>(row) * converted->pitch;
    for (int column = 0; column < image.width; ++column) {
      std::uint32_t word;
      std::memcpy(&word, source + column * 4, sizeof word);
      // The top byte of XBGR8888 is unused and may hold anything, so it is cleared: 0xFF332211 is
      // stored as 0x00332211, red 0x11.
      image.pixels[static_cast<std::size_t>(row) * image.width + column] = word & 0x00FFFFFF;
    }
  }
  return image;
}

}  // namespace platform
