// The GLU header of the page: gluPerspective, the one GLU call the program makes, goes to the
// renderer like the OpenGL calls (see GL/gl.h beside this file).
#pragma once

#include "renderer/webgl_calls.h"

inline void gluPerspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble near, GLdouble far) {
  webgl::Perspective(fieldOfViewY, aspect, near, far);
}
