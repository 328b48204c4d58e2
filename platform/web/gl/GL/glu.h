// The GLU header of the page: Emscripten's, with gluPerspective routed through
// platform/web/webgl_calls.h like the OpenGL calls (see GL/gl.h beside this file).
#pragma once

#include_next <GL/glu.h>

#ifndef PARTICLES_WEBGL_CALLS
#include "platform/web/webgl_calls.h"

#define gluPerspective webgl::Perspective
#endif
