// What the graphics set-up keeps for the window it draws into: the drawing surface, the rendering
// context, the particle texture's name, and the bitmap that exists only while the texture is built.
#pragma once

#include <memory>

#include "graphics/gl_api.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/gl_surface.h"

struct RenderWindow {
  explicit RenderWindow(platform::Form& window) : form(window) {}
  RenderWindow(const RenderWindow&) = delete;
  RenderWindow& operator=(const RenderWindow&) = delete;

  platform::Form& form;
  platform::GLSurface windowDC;
  platform::GLContext renderContext = nullptr;
  std::unique_ptr<platform::Bitmap> sourceBitmap;
  GLuint textureName = 0;
};
