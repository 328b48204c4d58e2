// The SDL2 backend's form: an SDL window, and SDL's window and key events as its notifications.

#include "common/exit_status.h"
#include "platform/backend.h"
#include "platform/problem_report.h"
#include "platform/sdl/desktop_density.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/native_window.h"
#include "platform/sdl/termination.h"
#include "platform/sdl/wayland_connection.h"
#include "platform/sdl/window_system_info.h"
#include "platform/sdl/x_errors.h"
#include "platform/sdl/x_windows.h"
#include "platform/window_fitting.h"

namespace platform {
namespace {

// The name under which an SDL window keeps its form.
constexpr const char* FormData = "platform::Form";

// SDL keeps a copy of the icon, so the surface over the form's pixels lasts only for the call.
void GiveIcon(SDL_Window* window, const IconImage& icon) {
  if (icon.rgba == nullptr) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(icon.rgba), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    ReportProblem(std::string("cannot give the window its icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// On X11, where SDL 2.26 scales nothing, the hidden window takes the size the desktop's density
// asks for, fitted to its display's usable area; a Wayland compositor scales windows itself.
// Before the window is first mapped a window manager has given it no frame yet: the frame counts
// as none.
void FitToDesktop(SDL_Window* window, const FormPlacement& placement) {
  SDL_SysWMinfo info;
  if (!X11InfoOf(window, info)) return;
  std::string problem;
  const int dpi = DesktopDpiFromResources(XResourceManagerString(info.info.x11.display), problem);
  if (!problem.empty()) ReportProblem(problem);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) {
    ReportProblem(std::string("cannot find the display's usable area, the window is not fitted to "
                              "it: ") +
                  SDL_GetError());
    return;
  }
  const WindowFit fit = FitWindow(placement, dpi, 0, 0, {usable.x, usable.y, usable.w, usable.h});
  if (fit.clientWidth != placement.clientWidth || fit.clientHeight != placement.clientHeight) {
    SDL_SetWindowSize(window, fit.clientWidth, fit.clientHeight);
  }
  if (fit.left != placement.left || fit.top != placement.top) {
    SDL_SetWindowPosition(window, fit.left, fit.top);
  }
}

}  // namespace

Form* FormOfWindow(SDL_Window* window) {
  return static_cast<Form*>(SDL_GetWindowData(window, FormData));
}

void UnhookNativeWindow(NativeWindow& native) {
  if (native.window != nullptr) SDL_SetWindowData(native.window, FormData, nullptr);
}

void DestroyNativeWindow(NativeWindow* native) {
  if (native->window != nullptr) {
    PrepareXWindowDestruction(native->window);
    SDL_DestroyWindow(native->window);
  }
  delete native;
}

NativeWindow* CreateNativeWindow(Form& form, const FormPlacement& placement, const IconImage& icon,
                                 bool withOpenGL, std::string& failure) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (withOpenGL) flags |= SDL_WINDOW_OPENGL;
  // A window with an OpenGL surface is made on the driver's visual (GLX), which the server may
  // refuse: X errors while a window is made fail its making, a step of the OpenGL set-up.
  const XErrorTrap trap;
  SDL_Window* window = SDL_CreateWindow(placement.caption.c_str(), placement.left, placement.top,
                                        placement.clientWidth, placement.clientHeight, flags);
  LetGoOfCheckedOpenGL();
  if (window == nullptr) {
    EndIfCompositorEnding();  // which is then why
    failure = SDL_GetError();
    return nullptr;
  }
  failure = trap.Caught(window);
  if (!failure.empty()) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetWindowData(window, FormData, &form);
  FitToDesktop(window, placement);
  NoteXWindow(window);
  NoteWaylandConnection(window);
  GiveIcon(window, icon);
  return new NativeWindow{window};
}

bool NativeWindowHasOpenGLSurface(const NativeWindow& native) {
  return (SDL_GetWindowFlags(native.window) & SDL_WINDOW_OPENGL) != 0;
}

// SDL waits until the system has shown the window: on X11 for ever when the window has gone, on
// Wayland at full speed when the compositor has.
void ShowNativeWindow(NativeWindow& native) {
  EndIfWindowDestroyedOutside();
  EndIfCompositorLost();
  const EndAtOnceSection held(StatusOfSuccess);
  SDL_ShowWindow(native.window);
}

bool StartFirstPaint(NativeWindow&) {
  // A Wayland compositor shows a surface only once it has a frame, and sends no expose before:
  // the first paint is the shared form's, as an X server's expose of a newly mapped window would.
  return SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0;
}

bool NativeWindowActive(const NativeWindow& native) {
  return SDL_GetKeyboardFocus() == native.window;
}

DrawableSize NativeDrawableSize(const NativeWindow& native) {
  DrawableSize size;
  SDL_GetWindowSizeInPixels(native.window, &size.width, &size.height);
  return size;
}

void DeliverWindowEvent(Form& form, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FormResized(form);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      FormPaintRequested(form);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      FormCloseRequested(form);
      break;
    default:
      break;
  }
}

void DeliverKeyDown(Form& form, const SDL_KeyboardEvent& event) {
  FormKeyPressed(form, TranslateKey(event.keysym.scancode));
}

}  // namespace platform
