// The particle texture: "particle.bmp" from the current directory becomes a 64 x 64 RGB texture.
#pragma once

#include "graphics/render_window.h"

constexpr const char* ParticleImageFile = "particle.bmp";
constexpr int ParticleTextureSize = 64;

// Generates window.textureName, loads the image into window.sourceBitmap, and uploads its top-left
// 64 x 64 pixels transposed (texture row a is image column a); positions outside a smaller image
// come out white. The bitmap is released whatever happens. False when the image cannot be loaded;
// the reason is then reported on one line of standard error.
bool BuildParticleTexture(RenderWindow& window);
