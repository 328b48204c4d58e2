// The SDL2 backend's GL surface: the steps on SDL_GL_* calls. A step fails when SDL refuses or
// when the X server refuses a request sent for it (GLX); either way its reason is the failure.
// The pixel format is the window's, made with SDL_WINDOW_OPENGL once the attributes are set.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "common/gl_api.h"
#include "platform/backend.h"
#include "platform/sdl/native_window.h"
#include "platform/sdl/wayland_connection.h"
#include "platform/sdl/x_errors.h"
#include "renderer/strip_batch.h"

namespace platform {
namespace {

constexpr int ColorChannels = 3;

// The OpenGL the program draws with (texture objects came with 1.1).
constexpr int LeastMajorVersion = 1;
constexpr int LeastMinorVersion = 1;

// Whether a step that SDL says `succeeded` holds, with no X error caught for it; why not in
// `failure`.
bool StepHolds(bool succeeded, const XErrorTrap& trap, SDL_Window* window, std::string& failure) {
  // A step fails when the compositor has gone, which is then what the program says.
  if (!succeeded) EndIfCompositorEnding();
  failure = trap.Caught(window);
  if (!failure.empty()) return false;
  if (!succeeded) failure = std::string("OpenGL: ") + SDL_GetError();
  return succeeded;
}

// Whether the check below holds a use of the OpenGL library.
bool checkHoldsOpenGL = false;

// The OpenGL library can be loaded and offers its functions. SDL loads it again for every window
// that has an OpenGL surface and lets go of it with the window. The check holds what it loaded
// until the window is made (LetGoOfCheckedOpenGL): let go of at once, the window's load would
// set GLX up again (a hidden window and a context of its own, 1 to 2 ms of start-up).
bool OpenGLLoads(std::string& failure) {
  if (checkHoldsOpenGL) return true;
  const XErrorTrap trap;
  checkHoldsOpenGL = SDL_GL_LoadLibrary(nullptr) == 0;
  return StepHolds(checkHoldsOpenGL, trap, nullptr, failure);
}

// Whether the current context offers the OpenGL the program draws with; why not in `failure`. SDL
// takes whatever context the driver gives (one may be held to an older version, as Mesa's
// MESA_GL_VERSION_OVERRIDE does), and OpenGL says its version only through a current context.
bool CurrentContextIsRecentEnough(std::string& failure) {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
    failure = "the OpenGL context does not say its version";
    return false;
  }
  if (major > LeastMajorVersion || (major == LeastMajorVersion && minor >= LeastMinorVersion)) {
    return true;
  }
  failure = "OpenGL " + std::to_string(major) + "." + std::to_string(minor) +
            " is older than the " + std::to_string(LeastMajorVersion) + "." +
            std::to_string(LeastMinorVersion) + " the program draws with";
  return false;
}

}  // namespace

void LetGoOfCheckedOpenGL() {
  if (checkHoldsOpenGL) SDL_GL_UnloadLibrary();
  checkHoldsOpenGL = false;
}

bool PixelFormatIsChosenOnAWindow() { return false; }

// The window took its pixel format as it was made.
bool SetNativePixelFormat(NativeWindow&, const PixelFormatRequest&, std::string&) { return true; }

bool ChooseNativePixelFormat(NativeWindow*, const PixelFormatRequest& request,
                             std::string& failure) {
  if (!OpenGLLoads(failure)) return false;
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
      failure = std::string("OpenGL: ") + SDL_GetError();
      return false;
    }
  }
  return true;
}

GLContext CreateNativeContext(NativeWindow& native, std::string& failure) {
  const XErrorTrap trap;
  GLContext context = SDL_GL_CreateContext(native.window);
  // SDL makes a new context current at once; making it current is a step of its own here.
  if (context != nullptr) SDL_GL_MakeCurrent(native.window, nullptr);
  if (StepHolds(context != nullptr, trap, native.window, failure)) return context;
  if (context != nullptr) SDL_GL_DeleteContext(context);
  return nullptr;
}

bool MakeNativeContextCurrent(NativeWindow& native, GLContext context, std::string& failure) {
  const XErrorTrap trap;
  const bool made = SDL_GL_MakeCurrent(native.window, context) == 0;
  if (!StepHolds(made, trap, native.window, failure)) return false;
  if (CurrentContextIsRecentEnough(failure)) return true;
  ReleaseNativeContext();
  return false;
}

// The batching layer draws the strips it keeps before the frame is shown.
void SwapNativeBuffers(NativeWindow& native) {
  renderer::FlushBatch();
  SDL_GL_SwapWindow(native.window);
}

GLContext CurrentNativeContext() { return SDL_GL_GetCurrentContext(); }

void ReleaseNativeContext() { SDL_GL_MakeCurrent(nullptr, nullptr); }

void DeleteNativeContext(GLContext context) { SDL_GL_DeleteContext(context); }

}  // namespace platform
