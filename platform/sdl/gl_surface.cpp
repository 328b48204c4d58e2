// The SDL2 backend's GL surface: the steps on SDL_GL_* calls. A step fails when SDL refuses or
// when the X server refuses a request sent for it (GLX); either way its reason is written to
// standard error in one line, beside the step's message. The pixel format is set as the window
// is made (platform/pixel_format_at_creation.cpp).
#include "platform/gl_surface.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "common/gl_api.h"
#include "platform/backend.h"
#include "platform/problem_report.h"
#include "platform/sdl/native_window.h"
#include "platform/sdl/wayland_connection.h"
#include "platform/sdl/x_errors.h"

namespace platform {
namespace {

constexpr int ColorChannels = 3;

// The OpenGL the program draws with (texture objects came with 1.1).
constexpr int LeastMajorVersion = 1;
constexpr int LeastMinorVersion = 1;

// Whether a step that SDL says `succeeded` holds, with no X error caught for it; reports why not.
bool StepHolds(bool succeeded, const XErrorTrap& trap, SDL_Window* window) {
  // A step fails when the compositor has gone, which is then what the program says.
  if (!succeeded) EndIfCompositorEnding();
  const std::string xError = trap.Caught(window);
  if (!xError.empty()) {
    ReportProblem(xError);
    return false;
  }
  if (!succeeded) ReportProblem(std::string("OpenGL: ") + SDL_GetError());
  return succeeded;
}

// The OpenGL library can be loaded and offers its functions. SDL loads it again for every window
// that has an OpenGL surface and lets go of it with the window; this check lets go at once.
bool OpenGLLoads() {
  const XErrorTrap trap;
  const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (loaded) SDL_GL_UnloadLibrary();
  return StepHolds(loaded, trap, nullptr);
}

// Whether the current context offers the OpenGL the program draws with; reports why not. SDL
// takes whatever context the driver gives (one may be held to an older version, as Mesa's
// MESA_GL_VERSION_OVERRIDE does), and OpenGL says its version only through a current context.
bool CurrentContextIsRecentEnough() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
    ReportProblem("the OpenGL context does not say its version");
    return false;
  }
  if (major > LeastMajorVersion || (major == LeastMajorVersion && minor >= LeastMinorVersion)) {
    return true;
  }
  ReportProblem("OpenGL " + std::to_string(major) + "." + std::to_string(minor) +
                " is older than the " + std::to_string(LeastMajorVersion) + "." +
                std::to_string(LeastMinorVersion) + " the program draws with");
  return false;
}

}  // namespace

bool ChooseNativePixelFormat(Form&, const PixelFormatRequest& request) {
  if (!OpenGLLoads()) return false;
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
    if (SDL_GL_SetAttribute(setting.attribute, setting.value) != 0) {
      ReportProblem(std::string("OpenGL: ") + SDL_GetError());
      return false;
    }
  }
  return true;
}

NativeGLContext CreateNativeContext(NativeWindow& native) {
  const XErrorTrap trap;
  NativeGLContext context = SDL_GL_CreateContext(native.window);
  // SDL makes a new context current at once; making it current is a step of its own here.
  if (context != nullptr) SDL_GL_MakeCurrent(native.window, nullptr);
  if (StepHolds(context != nullptr, trap, native.window)) return context;
  if (context != nullptr) SDL_GL_DeleteContext(context);
  return nullptr;
}

bool MakeNativeContextCurrent(NativeWindow& native, NativeGLContext context) {
  const XErrorTrap trap;
  const bool made = SDL_GL_MakeCurrent(native.window, context) == 0;
  if (!StepHolds(made, trap, native.window)) return false;
  if (CurrentContextIsRecentEnough()) return true;
  ReleaseNativeContext();
  return false;
}

void SwapNativeBuffers(NativeWindow& native) { SDL_GL_SwapWindow(native.window); }

NativeGLContext CurrentNativeContext() { return SDL_GL_GetCurrentContext(); }

void ReleaseNativeContext() { SDL_GL_MakeCurrent(nullptr, nullptr); }

void DeleteNativeContext(NativeGLContext context) { SDL_GL_DeleteContext(context); }

}  // namespace platform
