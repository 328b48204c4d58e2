// The OpenGL 1.1 header of the page, the seam between the shared code and the page's renderer: it
// declares exactly the calls and values the program uses, so that any other OpenGL call fails to
// build here rather than slip past the renderer. Each call goes to the renderer's function of
// the same name (webgl_calls.h). Found instead of a system header by the include path that
// OpenGL::GL carries in the web build; the shared code includes it as on every system.
#pragma once

#include "renderer/webgl_calls.h"

#define GL_COLOR_BUFFER_BIT 0x00004000
#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_TRIANGLE_STRIP 0x0005
#define GL_TEXTURE_2D 0x0DE1
#define GL_BLEND 0x0BE2
#define GL_SRC_ALPHA 0x0302
#define GL_ONE 1
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_RGB 0x1907
#define GL_UNSIGNED_BYTE 0x1401
#define GL_TEXTURE_MIN_FILTER 0x2801
#define GL_TEXTURE_MAG_FILTER 0x2800
#define GL_LINEAR 0x2601
#define GL_NICEST 0x1102

inline void glBegin(GLenum mode) { webgl::Begin(mode); }
inline void glBindTexture(GLenum target, GLuint texture) { webgl::BindTexture(target, texture); }
inline void glBlendFunc(GLenum source, GLenum destination) {
  webgl::BlendFunc(source, destination);
}
inline void glClear(GLbitfield mask) { webgl::Clear(mask); }
inline void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  webgl::ClearColor(red, green, blue, alpha);
}
inline void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  webgl::Color4f(red, green, blue, alpha);
}
inline void glEnable(GLenum capability) { webgl::Enable(capability); }
inline void glEnd() { webgl::End(); }
inline void glFlush() { webgl::Flush(); }
inline void glGenTextures(GLsizei count, GLuint* textures) { webgl::GenTextures(count, textures); }
inline void glHint(GLenum target, GLenum mode) { webgl::Hint(target, mode); }
inline void glLoadIdentity() { webgl::LoadIdentity(); }
inline void glMatrixMode(GLenum mode) { webgl::MatrixMode(mode); }
inline void glPixelStorei(GLenum name, GLint value) { webgl::PixelStorei(name, value); }
inline void glShadeModel(GLenum mode) { webgl::ShadeModel(mode); }
inline void glTexCoord2d(GLdouble s, GLdouble t) { webgl::TexCoord2d(s, t); }
inline void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                         GLsizei height, GLint border, GLenum format, GLenum type,
                         const void* pixels) {
  webgl::TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
inline void glTexParameteri(GLenum target, GLenum name, GLint value) {
  webgl::TexParameteri(target, name, value);
}
inline void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { webgl::Vertex3f(x, y, z); }
inline void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  webgl::Viewport(x, y, width, height);
}
