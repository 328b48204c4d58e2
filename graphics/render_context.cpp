// The creation and release of the rendering context, and the messages its failures give.
#include "graphics/render_context.h"

#include "graphics/render_state.h"
#include "platform/message_box.h"

namespace {

constexpr std::uint8_t RequestedColorBits = 24;
constexpr std::uint8_t RequestedDepthBits = 16;

// One request for the whole program, as the window has one surface. Its colour depth is taken
// from the first call only, so that a later call (a retry, another surface) asks for the very
// format the window was first given rather than for a different one.
platform::PixelFormatRequest pixelFormat = [] {
  platform::PixelFormatRequest request;
  request.depthBits = RequestedDepthBits;
  return request;
}();
bool colorBitsTaken = false;

}  // namespace

bool ApplyPixelFormat(RenderWindow& window, std::uint8_t colorBits) {
  if (!colorBitsTaken) {
    pixelFormat.colorBits = colorBits;
    colorBitsTaken = true;
  }
  if (!window.windowDC.ChoosePixelFormat(pixelFormat)) {
    platform::ShowErrorBox("ChoosePixelFormat failed");
    return false;
  }
  if (!window.windowDC.SetPixelFormat(pixelFormat)) {
    platform::ShowErrorBox("SetPixelFormat failed");
    return false;
  }
  return true;
}

void CreateRenderContext(RenderWindow& window, platform::Form& form) {
  window.windowDC = platform::GLSurface::Of(form);
  // While the window is being created it is not yet the main window, so this close does not end
  // the program: the failure is reported and creation goes on.
  if (!ApplyPixelFormat(window, RequestedColorBits)) form.Close();
  window.renderContext = window.windowDC.CreateContext();
  if (window.renderContext == nullptr) platform::ShowMessage("CreateContext failed.");
  if (!window.windowDC.MakeCurrent(window.renderContext))
    platform::ShowMessage("MakeCurrent failed.");
  if (!PrepareRenderState(window)) platform::ShowMessage("GL initialization failed.");
}

void ReleaseRenderContext(RenderWindow& window) {
  platform::GLSurface::ReleaseCurrent();
  platform::GLSurface::DeleteContext(window.renderContext);
  window.renderContext = nullptr;
}
