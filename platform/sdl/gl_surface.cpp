// The SDL2 backend's GL surface: the steps on SDL_GL_* calls. Failures leave SDL's reason in
// SDL_GetError.
#include "platform/gl_surface.h"

#include <SDL.h>

#include "platform/sdl/native_window.h"

namespace platform {
namespace {

constexpr int ColorChannels = 3;

}  // namespace

bool GLSurface::ChooseNativePixelFormat(const PixelFormatRequest& request) {
  if (SDL_GL_LoadLibrary(nullptr) != 0) return false;
  const int channelBits = request.colorBits / ColorChannels;
  const struct {
    SDL_GLattr attribute;
    int value;
  } wanted[] = {
      {SDL_GL_RED_SIZE, channelBits},
      {SDL_GL_GREEN_SIZE, channelBits},
      {SDL_GL_BLUE_SIZE, channelBits},
      {SDL_GL_ALPHA_SIZE, 0},
      {SDL_GL_DEPTH_SIZE, request.depthBits},
      {SDL_GL_STENCIL_SIZE, 0},
      {SDL_GL_ACCUM_RED_SIZE, 0},
      {SDL_GL_ACCUM_GREEN_SIZE, 0},
      {SDL_GL_ACCUM_BLUE_SIZE, 0},
      {SDL_GL_ACCUM_ALPHA_SIZE, 0},
      {SDL_GL_DOUBLEBUFFER, 1},
  };
  for (const auto& setting : wanted) {
    if (SDL_GL_SetAttribute(setting.attribute, setting.value) != 0) return false;
  }
  return true;
}

bool GLSurface::SetNativePixelFormat(const PixelFormatRequest&) {
  if (form_->Native() != nullptr) return form_->HasOpenGLSurface();
  return form_->CreateNativeWindow(true);
}

GLContext GLSurface::CreateNativeContext() {
  GLContext context = SDL_GL_CreateContext(WindowOf(*form_));
  // SDL makes a new context current at once; making it current is a step of its own here.
  if (context != nullptr) SDL_GL_MakeCurrent(WindowOf(*form_), nullptr);
  return context;
}

bool GLSurface::MakeNativeContextCurrent(GLContext context) {
  return SDL_GL_MakeCurrent(WindowOf(*form_), context) == 0;
}

void GLSurface::SwapNativeBuffers() { SDL_GL_SwapWindow(WindowOf(*form_)); }

GLContext GLSurface::CurrentContext() { return SDL_GL_GetCurrentContext(); }

void GLSurface::ReleaseCurrent() { SDL_GL_MakeCurrent(nullptr, nullptr); }

void GLSurface::DeleteContext(GLContext context) {
  if (context != nullptr) SDL_GL_DeleteContext(context);
}

}  // namespace platform
