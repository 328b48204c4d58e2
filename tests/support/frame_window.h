// The window both sides of the same-picture comparison draw their frames in: a form with an
// OpenGL surface, of the largest of the frame cases' viewport shapes.
#pragma once

#include "graphics/render_window.h"
#include "platform/form.h"
#include "tests/support/frame_cases.h"

namespace testing_support {

class FrameWindow : public platform::Form, public RenderWindow {
 public:
  FrameWindow()
      : platform::Form(platform::FormPlacement{0, 0, FrameWindowWidth, FrameWindowHeight, ""}) {}
};

}  // namespace testing_support
