// The SDL2 backend's GL surface: the steps on SDL_GL_* calls. Failures leave SDL's reason in
// SDL_GetError. The pixel format is set as the window is made
// (platform/pixel_format_at_creation.cpp).
#include "platform/gl_surface.h"

#include <SDL.h>

#include "platform/backend.h"
#include "platform/sdl/native_window.h"

namespace platform {
namespace {

constexpr int ColorChannels = 3;

}  // namespace

bool ChooseNativePixelFormat(Form&, const PixelFormatRequest& request) {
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

NativeGLContext CreateNativeContext(NativeWindow& native) {
  NativeGLContext context = SDL_GL_CreateContext(native.window);
  // SDL makes a new context current at once; making it current is a step of its own here.
  if (context != nullptr) SDL_GL_MakeCurrent(native.window, nullptr);
  return context;
}

bool MakeNativeContextCurrent(NativeWindow& native, NativeGLContext context) {
  return SDL_GL_MakeCurrent(native.window, context) == 0;
}

void SwapNativeBuffers(NativeWindow& native) { SDL_GL_SwapWindow(native.window); }

NativeGLContext CurrentNativeContext() { return SDL_GL_GetCurrentContext(); }

void ReleaseNativeContext() { SDL_GL_MakeCurrent(nullptr, nullptr); }

void DeleteNativeContext(NativeGLContext context) { SDL_GL_DeleteContext(context); }

}  // namespace platform
