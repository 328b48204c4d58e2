// Building the particle texture: decode, stage transposed, upload with linear filtering.
#include "graphics/particle_texture.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/problem_report.h"

namespace {

constexpr int BytesPerTexel = 3;
using StagingBuffer =
    std::array<std::uint8_t, ParticleTextureSize * ParticleTextureSize * BytesPerTexel>;

// Texture row a, column b holds the image's pixel at column a, row b.
void StageTransposed(const platform::Bitmap& image, StagingBuffer& buffer) {
  for (int a = 0; a < ParticleTextureSize; ++a) {
    for (int b = 0; b < ParticleTextureSize; ++b) {
      const platform::PixelColor color = image.Pixel(a, b);
      std::uint8_t* texel = &buffer[(a * ParticleTextureSize + b) * BytesPerTexel];
      texel[0] = color & 0xFF;
      texel[1] = (color >> 8) & 0xFF;
      texel[2] = (color >> 16) & 0xFF;
    }
  }
}

void Upload(GLuint textureName, const StagingBuffer& buffer) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, textureName);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, ParticleTextureSize, ParticleTextureSize, 0, GL_RGB,
               GL_UNSIGNED_BYTE, buffer.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

bool BuildParticleTexture(RenderWindow& window) {
  // The name exists before anything is loaded, even when the build then fails.
  glGenTextures(1, &window.textureName);
  StagingBuffer buffer;
  try {
    window.sourceBitmap = std::make_unique<platform::Bitmap>();
    window.sourceBitmap->LoadFromFile(ParticleImageFile);
    StageTransposed(*window.sourceBitmap, buffer);
  } catch (const std::exception& error) {
    // The box the caller shows says only that start-up failed; the reason goes on one line.
    platform::ReportProblem(std::string(ParticleImageFile) + ": " + error.what());
    window.sourceBitmap.reset();
    return false;
  }
  Upload(window.textureName, buffer);
  window.sourceBitmap.reset();
  return true;
}
