// The layer's calls that are not its batch's: each draws what the batch keeps, so that it lands
// under the state it was made in and before what reads it back, then passes the call on.
#include "renderer/gl11_calls.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "renderer/strip_batch.h"

namespace gl11 {

// Strips are kept without a texture name and sample whatever is bound when glDrawElements runs, so
// binding first would give them the new texture. With nothing kept, the flush issues no OpenGL
// call.
void BindTexture(GLenum target, GLuint texture) {
  renderer::FlushBatch();
  glBindTexture(target, texture);
}

void BlendFunc(GLenum source, GLenum destination) {
  renderer::FlushBatch();
  glBlendFunc(source, destination);
}

// Strips made before the clear must be erased by it; drawn later, they would show on top of the
// cleared frame.
void Clear(GLbitfield mask) {
  renderer::FlushBatch();
  glClear(mask);
}

void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  renderer::FlushBatch();
  glClearColor(red, green, blue, alpha);
}

void Disable(GLenum capability) {
  renderer::FlushBatch();
  glDisable(capability);
}

void Enable(GLenum capability) {
  renderer::FlushBatch();
  glEnable(capability);
}

void Finish() {
  renderer::FlushBatch();
  glFinish();
}

// OpenGL has not seen the strips still in the arrays, so glFlush alone would leave them out.
void Flush() {
  renderer::FlushBatch();
  glFlush();
}

void Hint(GLenum target, GLenum mode) {
  renderer::FlushBatch();
  glHint(target, mode);
}

// Vertices are kept untransformed and meet the matrices only at the draw.
void LoadIdentity() {
  renderer::FlushBatch();
  glLoadIdentity();
}

void MatrixMode(GLenum mode) {
  renderer::FlushBatch();
  glMatrixMode(mode);
}

void PixelStorei(GLenum name, GLint value) {
  renderer::FlushBatch();
  glPixelStorei(name, value);
}

void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                void* pixels) {
  renderer::FlushBatch();
  glReadPixels(x, y, width, height, format, type, pixels);
}

// glRenderMode returns the count for the mode being left, so kept strips have to be drawn while
// that mode still holds.
GLint RenderMode(GLenum mode) {
  renderer::FlushBatch();
  return glRenderMode(mode);
}

// Under GL_FLAT a triangle takes its last vertex's colour; kept triangles end at the same vertex
// as in the strip, (2 1 3) at 3, so both shade alike.
void ShadeModel(GLenum mode) {
  renderer::FlushBatch();
  glShadeModel(mode);
}

void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                GLint border, GLenum format, GLenum type, const void* pixels) {
  renderer::FlushBatch();
  glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void TexParameteri(GLenum target, GLenum name, GLint value) {
  renderer::FlushBatch();
  glTexParameteri(target, name, value);
}

void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  renderer::FlushBatch();
  glViewport(x, y, width, height);
}

// gluPerspective multiplies the current matrix rather than replacing it, so the result depends on
// the MatrixMode and LoadIdentity calls before it.
void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble nearPlane, GLdouble farPlane) {
  renderer::FlushBatch();
  gluPerspective(fieldOfViewY, aspect, nearPlane, farPlane);
}

}  // namespace gl11
