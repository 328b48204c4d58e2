// The renderer's state-setting, clearing and texture calls, and its start on a context: no effect
// without a drawable context, the kept primitives drawn first so that they land under the state
// they were made in, and the values WebGL refuses replaced by their WebGL equivalents.
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

#include "renderer/webgl_renderer.h"

namespace webgl {
namespace {

// The internal format OpenGL 1.1 takes as "three components"; WebGL takes only the format enum.
constexpr GLint ThreeComponents = 3;

// Whether a state call may go on: WebGL can draw, and what was kept is drawn.
bool Ready() {
  if (!Drawing()) return false;
  renderer::FlushBatch();
  return true;
}

}  // namespace

RendererState state;

bool StartOnCurrentContext() {
  state = RendererState{};
  return MakeBatchBuffers();
}

bool Drawing() { return !state.contextLost && emscripten_webgl_get_current_context() != 0; }

void NoteContextLost(bool lost) { state.contextLost = lost; }

// `what` is one of the renderer's own literals: the same call, the same pointer.
void ReportIgnoredCall(const char* what) {
  static const char* reported[8];
  static int count = 0;
  if (std::find(reported, reported + count, what) != reported + count) return;
  if (count < 8) reported[count++] = what;
  std::fprintf(stderr, "The page ignores %s.\n", what);
}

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

void Enable(GLenum capability) {
  if (!Ready()) return;
  if (capability == GL_TEXTURE_2D) {
    state.texturing = true;
  } else if (capability == GL_BLEND) {
    glEnable(GL_BLEND);
  } else {
    ReportIgnoredCall("glEnable of a capability other than GL_TEXTURE_2D or GL_BLEND");
  }
}

// WebGL shows the frame, and sends its work on, once the event that drew it returns: a flush is
// drawing what is kept, and asks WebGL for nothing more.
void Flush() { Ready(); }

void GenTextures(GLsizei count, GLuint* textures) {
  if (Ready()) glGenTextures(count, textures);
}

void Hint(GLenum target, GLenum) {
  if (target != GL_PERSPECTIVE_CORRECTION_HINT && target != GL_POINT_SMOOTH_HINT) {
    ReportIgnoredCall("glHint other than the perspective-correction or point-smoothing hint");
  }
}

void PixelStorei(GLenum name, GLint value) {
  if (Ready()) glPixelStorei(name, value);
}

void ShadeModel(GLenum mode) {
  if (mode != GL_SMOOTH) ReportIgnoredCall("glShadeModel other than GL_SMOOTH");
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

}  // namespace webgl
