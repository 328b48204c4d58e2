// The GLU header of the desktop builds: gluPerspective, the one GLU call the program makes, goes
// to the batching layer like the OpenGL calls (see GL/gl.h beside this file), which draws what it
// keeps before the system's GLU changes the matrix.
#pragma once

#include <GL/gl.h>

#define gluPerspective particles_system_gluPerspective
#include_next <GL/glu.h>
#undef gluPerspective

inline void gluPerspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble nearPlane, GLdouble farPlane) {
  gl11::Perspective(fieldOfViewY, aspect, nearPlane, farPlane);
}
