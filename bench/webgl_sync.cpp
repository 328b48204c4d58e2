// The page benchmark's wait for WebGL, straight through WebGL's own readPixels.
#include "bench/webgl_sync.h"

#include <GLES2/gl2.h>

void WaitForWebGL() {
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}
