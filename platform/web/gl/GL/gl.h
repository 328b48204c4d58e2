// The OpenGL 1.1 header of the page: Emscripten's, with the program's calls routed through
// platform/web/webgl_calls.h, which supplies what WebGL's emulation of OpenGL 1.1 lacks and draws
// the frame's quads in one draw. Found before Emscripten's own header by the include path that
// OpenGL::GL carries in the web build; the shared code includes it as on every system.
#pragma once

#include_next <GL/gl.h>

#ifndef PARTICLES_WEBGL_CALLS
#include "platform/web/webgl_calls.h"

#define glBegin webgl::Begin
#define glBindTexture webgl::BindTexture
#define glBlendFunc webgl::BlendFunc
#define glClear webgl::Clear
#define glClearColor webgl::ClearColor
#define glColor4f webgl::Color4f
#define glDisable webgl::Disable
#define glEnable webgl::Enable
#define glEnd webgl::End
#define glFinish webgl::Finish
#define glFlush webgl::Flush
#define glGenTextures webgl::GenTextures
#define glHint webgl::Hint
#define glLoadIdentity webgl::LoadIdentity
#define glMatrixMode webgl::MatrixMode
#define glPixelStorei webgl::PixelStorei
#define glReadPixels webgl::ReadPixels
#define glShadeModel webgl::ShadeModel
#define glTexCoord2d webgl::TexCoord2d
#define glTexCoord2f webgl::TexCoord2f
#define glTexImage2D webgl::TexImage2D
#define glTexParameteri webgl::TexParameteri
#define glVertex3f webgl::Vertex3f
#define glViewport webgl::Viewport
#endif
