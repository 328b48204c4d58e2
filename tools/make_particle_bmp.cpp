// Writes the particle sprite: a 64 x 64, 24-bit BMP of a round grey glow, brightest at the centre
// and falling smoothly to black at the rim, so that additive blending shows soft, tinted dots.
// Usage: make_particle_bmp OUTPUT.bmp
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int SpriteSize = 64;
constexpr double Centre = (SpriteSize - 1) / 2.0;
constexpr double Radius = SpriteSize / 2.0;
constexpr double Falloff = 2.2;  // higher: a smaller bright core and a longer faint halo

// Brightness 0..1 at a distance from the centre: 1 at the middle, 0 from the rim outwards.
double Glow(double distance) {
  const double remaining = std::clamp(1.0 - distance / Radius, 0.0, 1.0);
  return std::pow(remaining, Falloff);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
    return 2;
  }
  SDL_Surface* sprite =
      SDL_CreateRGBSurfaceWithFormat(0, SpriteSize, SpriteSize, 24, SDL_PIXELFORMAT_BGR24);
  if (sprite == nullptr) {
    std::fprintf(stderr, "cannot make the sprite: %s\n", SDL_GetError());
    return 1;
  }
  for (int row = 0; row < SpriteSize; ++row) {
    auto* line = static_cast<Uint8*>(sprite->pixels) + row * sprite->pitch;
    for (int column = 0; column < SpriteSize; ++column) {
      const double distance = std::hypot(column - Centre, row - Centre);
      const auto level = static_cast<Uint8>(std::lround(255.0 * Glow(distance)));
      std::fill_n(line + column * 3, 3, level);
    }
  }
  const int saved = SDL_SaveBMP(sprite, argv[1]);
  SDL_FreeSurface(sprite);
  if (saved != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  return 0;
}
