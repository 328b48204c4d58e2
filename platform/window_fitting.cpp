// The window's size and place on its monitor: scale, then shrink to the work area in whole steps
// of the placement's aspect, then move in.
#include "platform/window_fitting.h"

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

// `pixelsAtBase` at `dpi`, rounded to the nearest pixel.
int ScaledFromBase(int pixelsAtBase, int dpi) {
  return (pixelsAtBase * dpi + BaseDpi / 2) / BaseDpi;
}

// The corner that keeps a window of `extent` inside [start, start + available), as near to
// `wanted` as that allows; the start where the window is wider than the room.
int MovedIn(int wanted, int extent, int start, int available) {
  return std::max(start, std::min(wanted, start + available - extent));
}

}  // namespace

WindowFit FitWindow(const FormPlacement& placement, int dpi, int frameWidth, int frameHeight,
                    const ScreenArea& workArea) {
  // 640 x 480 is 160 steps of 4 x 3.
  const int steps = std::gcd(placement.clientWidth, placement.clientHeight);
  const int stepWidth = placement.clientWidth / steps;
  const int stepHeight = placement.clientHeight / steps;
  const int stepsFitting = std::min((workArea.width - frameWidth) / stepWidth,
                                    (workArea.height - frameHeight) / stepHeight);
  const int stepsTaken = std::max(1, std::min(ScaledFromBase(steps, dpi), stepsFitting));

  WindowFit fit;
  fit.clientWidth = stepsTaken * stepWidth;
  fit.clientHeight = stepsTaken * stepHeight;
  fit.left = MovedIn(placement.left, fit.clientWidth + frameWidth, workArea.left, workArea.width);
  fit.top = MovedIn(placement.top, fit.clientHeight + frameHeight, workArea.top, workArea.height);
  return fit;
}

}  // namespace platform
