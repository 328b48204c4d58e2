// The program's one window onto OpenGL 1.1 and GLU: every other file that draws includes this
// header rather than the system's GL headers, so the dependency sits in one place.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>
