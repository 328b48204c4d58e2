// The test BMP encoder: file header, info or core header, palette, pixel rows.
#include "tests/support/bmp_writer.h"

#include <fstream>
#include <stdexcept>

namespace testing_support {
namespace {

// Turns a BmpImage description into the bytes of a BMP file, and builds such descriptions from
// per-pixel callbacks. The builders lay out padded rows in pixelData; EncodeBmp then writes
// headers, masks, palette and those bytes without checking that they agree, so a test can alter
// fields between the two steps to get a broken file. Patch16 and Patch32 overwrite fields in the
// finished bytes instead. Numbers go out low byte first: Put16 writes 0x1234 as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives 3
// words, so 12 bytes hold 9 of colour.
std::size_t RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const BmpImage& image) {
  const std::uint32_t headerBytes = image.coreHeader ? 12 : image.infoHeaderBytes;
  // Must match the palette loop below, or pixelOffset points into the wrong place: two entries
  // take 6 bytes under a core header and 8 otherwise.
  const std::uint32_t paletteEntryBytes = image.coreHeader ? 3 : 4;
  // The masks end a 56-byte header, or follow a 40-byte one: either way they come after 40 bytes.
  const std::uint32_t pixelOffset =
      14 + (image.coreHeader ? 12 : 40) + static_cast<std::uint32_t>(image.masks.size()) * 4 +
      static_cast<std::uint32_t>(image.palette.size()) * paletteEntryBytes;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + static_cast<std::uint32_t>(image.pixelData.size()));
  Put32(out, 0);
  Put32(out, pixelOffset);
  // infoHeaderBytes changes only this declared size, not what is written: 56 is true to the file
  // only with four masks, 40 + 4 * 4.
  Put32(out, headerBytes);
  if (image.coreHeader) {
    Put16(out, static_cast<std::uint16_t>(image.width));
    Put16(out, static_cast<std::uint16_t>(image.height));
    Put16(out, 1);
    Put16(out, image.bitsPerPixel);
  } else {
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height));
    Put16(out, 1);
    Put16(out, image.bitsPerPixel);
    Put32(out, image.compression);
    // Taken from the stored bytes, not from width and height, so it also holds for run-length
    // streams.
    Put32(out, static_cast<std::uint32_t>(image.pixelData.size()));
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(image.palette.size()));
    Put32(out, 0);
  }
  for (std::uint32_t mask : image.masks) Put32(out, mask);
  for (std::uint32_t entry : image.palette) {
    out.push_back(entry & 0xFF);
    out.push_back((entry >> 8) & 0xFF);
    out.push_back((entry >> 16) & 0xFF);
    if (!image.coreHeader) out.push_back(0);
  }
  out.insert(out.end(), image.pixelData.begin(), image.pixelData.end());
  return out;
}

BmpImage TrueColorBmp(int width, int height, const PixelSource& pixels, int bitsPerPixel,
                      bool topDown) {
  BmpImage image;
  image.width = width;
  image.height = topDown ? -height : height;
  image.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
  const std::size_t rowBytes = RowBytes(width, bitsPerPixel);
  for (int stored = 0; stored < height; ++stored) {
    // `pixels` is asked with row 0 at the top in either order: bottom-up with height 4, stored row
    // 0 asks for row 3.
    const int row = topDown ? stored : height - 1 - stored;
    std::vector<std::uint8_t> line(rowBytes, 0);
    for (int column = 0; column < width; ++column) {
      const std::uint32_t color = pixels(column, row);
      // Works for whole-byte depths only: column 2 starts at byte 6 with 24 bits and at byte 8
      // with 32.
      std::uint8_t* at = &line[column * bitsPerPixel / 8];
      at[0] = color & 0xFF;          // blue
      at[1] = (color >> 8) & 0xFF;   // green
      at[2] = (color >> 16) & 0xFF;  // red
      if (bitsPerPixel == 32) at[3] = 0xFF;
    }
    image.pixelData.insert(image.pixelData.end(), line.begin(), line.end());
  }
  return image;
}

BmpImage BitfieldBmp(int width, int height, int bitsPerPixel, std::vector<std::uint32_t> masks,
                     const std::function<std::uint32_t(int column, int row)>& pixel) {
  BmpImage image;
  image.width = width;
  image.height = height;
  image.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
  image.compression = 3;
  image.masks = std::move(masks);
  const std::size_t rowBytes = RowBytes(width, bitsPerPixel);
  for (int stored = 0; stored < height; ++stored) {
    std::vector<std::uint8_t> line;
    for (int column = 0; column < width; ++column) {
      const std::uint32_t value = pixel(column, height - 1 - stored);
      if (bitsPerPixel == 16) {
        Put16(line, value);
      } else {
        Put32(line, value);
      }
    }
    // The line has grown pixel by pixel, so the padding comes last: three 16-bit pixels make 6
    // bytes, resized to 8.
    line.resize(rowBytes, 0);
    image.pixelData.insert(image.pixelData.end(), line.begin(), line.end());
  }
  return image;
}

BmpImage PaletteBmp(int width, int height, int bitsPerPixel, std::vector<std::uint32_t> palette,
                    const std::function<int(int column, int row)>& index) {
  BmpImage image;
  image.width = width;
  image.height = height;
  image.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
  image.palette = std::move(palette);
  const std::size_t rowBytes = RowBytes(width, bitsPerPixel);
  for (int stored = 0; stored < height; ++stored) {
    const int row = height - 1 - stored;
    std::vector<std::uint8_t> line(rowBytes, 0);
    for (int column = 0; column < width; ++column) {
      const int bit = column * bitsPerPixel;
      // The leftmost pixel sits in a byte's highest bits: at 4 bits, column 2 has bit 8 and shift
      // 4, column 3 has bit 12 and shift 0. An index too large for the depth would spill into its
      // neighbour, as the values are ORed together.
      const int shift = 8 - bitsPerPixel - bit % 8;
      line[bit / 8] |= static_cast<std::uint8_t>(index(column, row) << shift);
    }
    image.pixelData.insert(image.pixelData.end(), line.begin(), line.end());
  }
  return image;
}

void Patch16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  // at() throws std::out_of_range for an offset past the end, so a patch cannot grow the file.
  bytes.at(offset) = value & 0xFF;
  bytes.at(offset + 1) = value >> 8;
}

void Patch32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  Patch16(bytes, offset, value & 0xFFFF);
  Patch16(bytes, offset + 2, value >> 16);
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state in which write does nothing, so this one
  // test covers both.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace testing_support
