// How large a form's window opens on a monitor, and where: the rule every backend follows, with
// no system behind it (each backend brings its monitor's density, work area and frame).
// The client size of the placement, given at 96 DPI, is scaled to the monitor's DPI; where that
// and the frame around it would not fit in the work area (the monitor less its task bars), it is
// shrunk to the largest size that does. Either way the placement's aspect stays exact (640 x 480
// stays 4:3): the size is a whole number of the aspect's smallest steps, 4 x 3 pixels for
// 640 x 480. The window's corner goes at the placement, moved in just far enough that the whole
// window lies in the work area.
#pragma once

#include "platform/form_placement.h"

namespace platform {

// The density a placement's sizes are given at.
constexpr int BaseDpi = 96;

// A rectangle on the screen, in the monitor's pixels.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The window's outer corner and its client size.
struct WindowFit {
  int left = 0;
  int top = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};

// The window for `placement` (its corner the window's outer corner, its client size positive) on
// a monitor of `dpi` whose work area is `workArea`; the frame adds frameWidth x frameHeight pixels
// to the client size there. At least one step of the aspect, in a work area too small for more.
WindowFit FitWindow(const FormPlacement& placement, int dpi, int frameWidth, int frameHeight,
                    const ScreenArea& workArea);

}  // namespace platform
