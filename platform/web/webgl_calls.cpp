// The program's state-setting, clearing and reading calls in the page: no effect without a
// context, the kept quads drawn first so that they land under the state they were made in, and
// the values WebGL refuses replaced by their WebGL equivalents.
#define PARTICLES_WEBGL_CALLS
#include "platform/web/webgl_calls.h"

#include <GL/glu.h>
#include <emscripten/html5.h>

namespace webgl {
namespace {

// The internal format OpenGL 1.1 takes as "three components"; WebGL takes only the format enum.
constexpr GLint ThreeComponents = 3;

// Whether the call may go on: a context is current and the kept quads are drawn.
bool Ready() {
  if (!ContextIsCurrent()) return false;
  FlushBatch();
  return true;
}

}  // namespace

bool ContextIsCurrent() { return emscripten_webgl_get_current_context() != 0; }

void BindTexture(GLenum target, GLuint texture) {
  if (Ready()) glBindTexture(target, texture);
}

void BlendFunc(GLenum source, GLenum destination) {
  if (Ready()) glBlendFunc(source, destination);
}

void Clear(GLbitfield mask) {
  if (Ready()) glClear(mask);
}

void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  if (Ready()) glClearColor(red, green, blue, alpha);
}

void Disable(GLenum capability) {
  if (Ready()) glDisable(capability);
}

void Enable(GLenum capability) {
  if (Ready()) glEnable(capability);
}

void Finish() {
  if (Ready()) glFinish();
}

void Flush() {
  if (Ready()) glFlush();
}

void GenTextures(GLsizei count, GLuint* textures) {
  if (Ready()) glGenTextures(count, textures);
}

void Hint(GLenum target, GLenum mode) {
  if (target == GL_PERSPECTIVE_CORRECTION_HINT || target == GL_POINT_SMOOTH_HINT) return;
  if (Ready()) glHint(target, mode);
}

void LoadIdentity() {
  if (Ready()) glLoadIdentity();
}

void MatrixMode(GLenum mode) {
  if (Ready()) glMatrixMode(mode);
}

void PixelStorei(GLenum name, GLint value) {
  if (Ready()) glPixelStorei(name, value);
}

void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                void* pixels) {
  if (Ready()) glReadPixels(x, y, width, height, format, type, pixels);
}

void ShadeModel(GLenum mode) {
  if (mode == GL_SMOOTH) return;  // WebGL's only shading; the emulation would only warn
  if (Ready()) glShadeModel(mode);
}

void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                GLint border, GLenum format, GLenum type, const void* pixels) {
  if (internalFormat == ThreeComponents) internalFormat = GL_RGB;
  if (Ready()) {
    glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
  }
}

void TexParameteri(GLenum target, GLenum name, GLint value) {
  if (Ready()) glTexParameteri(target, name, value);
}

void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  if (Ready()) glViewport(x, y, width, height);
}

void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble near, GLdouble far) {
  if (Ready()) gluPerspective(fieldOfViewY, aspect, near, far);
}

}  // namespace webgl
