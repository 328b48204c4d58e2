// Writes the program's icon: a 256 x 256 RGBA PNG of a dark rounded square holding a cloud of
// glowing dots in the program's twelve palette colours, blended additively as the program draws
// them, around a white-hot centre. Every smaller icon (the installed sizes, the window's own icon
// and the Windows icon) is scaled from this one at build time.
// Usage: make_particles_icon OUTPUT.png
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/palette.h"

namespace {

constexpr int IconSize = 256;
constexpr double Centre = (IconSize - 1) / 2.0;
constexpr double CornerRadius = 44.0;              // of the rounded square, in pixels
constexpr double Backdrop[] = {0.04, 0.04, 0.07};  // the window's black, a little blue
constexpr int DotCount = 90;
constexpr double CloudRadius = 100.0;     // how far from the centre dots lie, at most
constexpr double DotRadiusMin = 7.0;      // glow radius of the smallest dot
constexpr double DotRadiusMax = 20.0;     // and of the largest
constexpr double CoreRadius = 56.0;       // the white glow at the centre
constexpr double Falloff = 2.2;           // as the sprite's: a small bright core, a long faint halo
constexpr std::uint32_t Seed = 20261220;  // the same cloud on every run

// Brightness 0..1 at a distance from a glow's centre: 1 at the middle, 0 from its rim outwards.
double Glow(double distance, double radius) {
  const double remaining = std::clamp(1.0 - distance / radius, 0.0, 1.0);
  return std::pow(remaining, Falloff);
}

// A small generator of our own, so that the icon does not depend on the C library's rand().
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  // Uniform in 0..1.
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1u << 24);
  }

 private:
  std::uint32_t state_;
};

struct Dot {
  double x, y, radius, intensity;
  PaletteRow colour;
};

// Dots thrown out of the centre: denser near it, as in the program's cloud after a burst.
std::vector<Dot> Cloud() {
  Random random(Seed);
  std::vector<Dot> dots;
  for (int index = 0; index < DotCount; ++index) {
    const double angle = 2.0 * M_PI * random.Next();
    const double reach = CloudRadius * std::sqrt(random.Next());
    const double radius = DotRadiusMin + (DotRadiusMax - DotRadiusMin) * random.Next();
    // Dots farther out are older and dimmer, as the program's particles fade over their life.
    const double intensity = 1.0 - 0.6 * reach / CloudRadius;
    dots.push_back({Centre + reach * std::cos(angle), Centre + reach * std::sin(angle), radius,
                    intensity, Palette[index % PaletteSize]});
  }
  return dots;
}

// Coverage 0..1 of a pixel by the rounded square, with one pixel of soft edge.
double SquareCoverage(double x, double y) {
  const double inner = Centre - CornerRadius + 0.5;
  const double dx = std::max(std::abs(x - Centre) - inner, 0.0);
  const double dy = std::max(std::abs(y - Centre) - inner, 0.0);
  return std::clamp(CornerRadius - std::hypot(dx, dy), 0.0, 1.0);
}

std::uint8_t Level(double value) {
  return static_cast<std::uint8_t>(std::lround(255.0 * std::clamp(value, 0.0, 1.0)));
}

// The icon's pixels, row by row, four bytes each: red, green, blue, alpha (not premultiplied).
std::vector<std::uint8_t> Paint() {
  const std::vector<Dot> cloud = Cloud();
  std::vector<std::uint8_t> pixels(IconSize * IconSize * 4);
  for (int row = 0; row < IconSize; ++row) {
    for (int column = 0; column < IconSize; ++column) {
      double light[3] = {Backdrop[0], Backdrop[1], Backdrop[2]};
      const double core = Glow(std::hypot(column - Centre, row - Centre), CoreRadius);
      for (double& channel : light) channel += core;
      for (const Dot& dot : cloud) {
        const double glow =
            dot.intensity * Glow(std::hypot(column - dot.x, row - dot.y), dot.radius);
        light[0] += glow * dot.colour.red;
        light[1] += glow * dot.colour.green;
        light[2] += glow * dot.colour.blue;
      }
      std::uint8_t* pixel = &pixels[(row * IconSize + column) * 4];
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = Level(light[channel]);
      pixel[3] = Level(SquareCoverage(column, row));
    }
  }
  return pixels;
}

// Writes the pixels as an 8-bit RGBA PNG with no time or text chunks, so that the same pixels
// always give the same file.
bool WritePng(const char* path, const std::vector<std::uint8_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = IconSize;
  image.height = IconSize;
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", path, image.message);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  return WritePng(argv[1], Paint()) ? 0 : 1;
}
