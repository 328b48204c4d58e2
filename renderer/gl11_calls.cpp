// The layer's calls that are not its batch's: each draws what the batch keeps, so that it lands
// under the state it was made in and before what reads it back, then passes the call on.
#include "renderer/gl11_calls.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace gl11 {

void BindTexture(GLenum target, GLuint texture) {
  FlushBatch();
  glBindTexture(target, texture);
}

void BlendFunc(GLenum source, GLenum destination) {
  FlushBatch();
  glBlendFunc(source, destination);
}

void Clear(GLbitfield mask) {
  FlushBatch();
  glClear(mask);
}

void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  FlushBatch();
  glClearColor(red, green, blue, alpha);
}

void Disable(GLenum capability) {
  FlushBatch();
  glDisable(capability);
}

void Enable(GLenum capability) {
  FlushBatch();
  glEnable(capability);
}

void Finish() {
  FlushBatch();
  glFinish();
}

void Flush() {
  FlushBatch();
  glFlush();
}

void Hint(GLenum target, GLenum mode) {
  FlushBatch();
  glHint(target, mode);
}

void LoadIdentity() {
  FlushBatch();
  glLoadIdentity();
}

void MatrixMode(GLenum mode) {
  FlushBatch();
  glMatrixMode(mode);
}

void PixelStorei(GLenum name, GLint value) {
  FlushBatch();
  glPixelStorei(name, value);
}

void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                void* pixels) {
  FlushBatch();
  glReadPixels(x, y, width, height, format, type, pixels);
}

GLint RenderMode(GLenum mode) {
  FlushBatch();
  return glRenderMode(mode);
}

void ShadeModel(GLenum mode) {
  FlushBatch();
  glShadeModel(mode);
}

void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                GLint border, GLenum format, GLenum type, const void* pixels) {
  FlushBatch();
  glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void TexParameteri(GLenum target, GLenum name, GLint value) {
  FlushBatch();
  glTexParameteri(target, name, value);
}

void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  FlushBatch();
  glViewport(x, y, width, height);
}

void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble nearPlane, GLdouble farPlane) {
  FlushBatch();
  gluPerspective(fieldOfViewY, aspect, nearPlane, farPlane);
}

}  // namespace gl11
