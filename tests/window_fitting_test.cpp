// The rule by which every backend sizes and places the program's window on its monitor: scaled to
// the monitor's density, shrunk to its work area with the aspect exact, moved into the work area.
#include "platform/window_fitting.h"

#include <gtest/gtest.h>

namespace {

struct FittingCase {
  const char* monitor;
  int dpi;
  int frameWidth;
  int frameHeight;
  platform::ScreenArea workArea;
  platform::WindowFit expected;
};

// The program's placement: its corner at (110, 46), a 640 x 480 client area at 96 DPI.
const platform::FormPlacement Placement{110, 46, 640, 480, ""};

const FittingCase Cases[] = {
    {"96 DPI, room to spare", 96, 16, 39, {0, 0, 1920, 1040}, {110, 46, 640, 480}},
    {"144 DPI, room to spare", 144, 24, 58, {0, 0, 2560, 1400}, {110, 46, 960, 720}},
    {"120 DPI: scaled exactly", 120, 20, 48, {0, 0, 1920, 1040}, {110, 46, 800, 600}},
    // 160 steps of 4 x 3 at 110 / 96 are 183.3 steps: 183, so that the aspect stays 4:3.
    {"110 DPI: whole steps", 110, 18, 44, {0, 0, 1920, 1040}, {110, 46, 732, 549}},
    // The scaled window would be 1296 wide: 1264 is all the width left beside the frame.
    {"192 DPI on 1280 x 1024, width bound", 192, 16, 39, {0, 0, 1280, 1024}, {0, 37, 1264, 948}},
    // A task bar 40 high: 984 - 78 = 906 pixels high, 302 steps.
    {"192 DPI above a task bar, height bound", 192, 16, 78, {0, 0, 1280, 984}, {56, 0, 1208, 906}},
    {"shrunk, its corner moves in", 144, 24, 58, {0, 0, 1024, 768}, {56, 2, 944, 708}},
    {"the scaled window fits, its corner moves in",
     144,
     24,
     58,
     {0, 0, 1024, 800},
     {40, 22, 960, 720}},
    // A monitor left of the primary one and taller: the corner moves onto it, across only.
    {"a monitor at negative coordinates",
     96,
     16,
     39,
     {-1920, -300, 1920, 1080},
     {-656, 46, 640, 480}},
    {"a work area smaller than the frame", 96, 16, 39, {0, 0, 10, 10}, {0, 0, 4, 3}},
};

TEST(WindowFittingTest, ScaledShrunkToTheWorkAreaWithTheAspectKeptAndMovedIntoIt) {
  for (const FittingCase& c : Cases) {
    const platform::WindowFit fit =
        platform::FitWindow(Placement, c.dpi, c.frameWidth, c.frameHeight, c.workArea);
    EXPECT_EQ(fit.clientWidth, c.expected.clientWidth) << c.monitor;
    EXPECT_EQ(fit.clientHeight, c.expected.clientHeight) << c.monitor;
    EXPECT_EQ(fit.left, c.expected.left) << c.monitor;
    EXPECT_EQ(fit.top, c.expected.top) << c.monitor;
    EXPECT_EQ(fit.clientWidth * 3, fit.clientHeight * 4) << c.monitor << ": not 4:3";
  }
}

}  // namespace
