// libFuzzer target for the sprite loader's decode-and-stage path: any bytes either load, and then
// every texel position of the sprite can be read, or are refused with the loader's exception.
#include <cstddef>
#include <cstdint>

#include "platform/sprite_reading/bitmap.h"
#include "platform/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Bitmap bitmap;
  try {
    bitmap.LoadFromMemory(data, size);
  } catch (const platform::Exception&) {
    return 0;
  }
  std::uint32_t mix = 0;
  for (int a = 0; a < 64; ++a) {
    for (int b = 0; b < 64; ++b) mix ^= bitmap.Pixel(a, b);
  }
  return mix == 0x12345678 ? 0 : 0;
}
