// What the web backend keeps for a form: the page's canvas, its drawing-buffer size and whether
// the page has the keyboard focus.
#pragma once

#include "platform/form.h"

namespace platform {

// The page's one canvas, as the HTML5 API names elements.
constexpr const char* CanvasSelector = "#canvas";

struct NativeWindow {
  bool withOpenGL = false;
  bool focused = false;
  int cssWidth = 0;  // the canvas on the page, in CSS pixels
  int cssHeight = 0;
  int bufferWidth = 0;  // device pixels: the CSS size times devicePixelRatio
  int bufferHeight = 0;
};

}  // namespace platform
