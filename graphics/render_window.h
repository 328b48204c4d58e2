// What the graphics set-up keeps for the window it draws into: the drawing surface, the rendering
// context, the particle texture's name, and the bitmap that exists only while the texture is built.
#pragma once

#include <memory>

#include "common/gl_api.h"
#include "platform/sprite_reading/bitmap.h"
#include "platform/gl_surface.h"

struct RenderWindow {
  RenderWindow() = default;
  RenderWindow(const RenderWindow&) = delete;
  RenderWindow& operator=(const RenderWindow&) = delete;

  platform::GLSurface windowDC;
  platform::GLContext renderContext = nullptr;
  std::unique_ptr<platform::Bitmap> sourceBitmap;
  GLuint textureName = 0;
};
