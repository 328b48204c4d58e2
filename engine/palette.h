// The constant colour table: twelve pastel rows of red, green and blue, in 0..1.
#pragma once

constexpr int PaletteSize = 12;

struct PaletteRow {
  float red, green, blue;
};

extern const PaletteRow Palette[PaletteSize];
