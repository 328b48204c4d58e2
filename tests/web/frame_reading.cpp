// The same-picture page's reading of its frame, through WebGL's own readPixels.
#include "tests/web/frame_reading.h"

#include <GLES2/gl2.h>

void ReadFrame(int width, int height, std::uint8_t* pixels) {
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
