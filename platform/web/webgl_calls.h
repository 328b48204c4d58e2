// The program's OpenGL 1.1 and GLU calls as the page makes them, over Emscripten's emulation of
// OpenGL 1.1 on WebGL (-sLEGACY_GL_EMULATION). Each call does what OpenGL 1.1 says, with three
// differences from the emulation beneath:
// - While no context is current, a call has no effect, as OpenGL's are without a context (the
//   emulation would throw instead).
// - What WebGL refuses among the program's calls is supplied: glTexCoord2d (not in the emulation)
//   as glTexCoord2f; internal format 3 of glTexImage2D as GL_RGB; glHint's perspective-correction
//   and point-smoothing hints (WebGL interpolates perspective-correctly and has no point
//   smoothing) are taken and ignored, as is glShadeModel(GL_SMOOTH), WebGL's only shading.
// - Batching: each four-vertex GL_TRIANGLE_STRIP between glBegin and glEnd is kept as two
//   triangles, in the order the strip gives them, and the kept quads are drawn in one
//   glDrawElements from one vertex array, before any call that changes state or reads or shows
//   the frame. The emulation would make one WebGL draw per glEnd. Other primitives go to the
//   emulation as they come.
// Left out: every OpenGL call the program does not make.
#pragma once

#include <GL/gl.h>

namespace webgl {

void Begin(GLenum mode);
void BindTexture(GLenum target, GLuint texture);
void BlendFunc(GLenum source, GLenum destination);
void Clear(GLbitfield mask);
void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void Disable(GLenum capability);
void Enable(GLenum capability);
void End();
void Finish();
void Flush();
void GenTextures(GLsizei count, GLuint* textures);
void Hint(GLenum target, GLenum mode);
void LoadIdentity();
void MatrixMode(GLenum mode);
void PixelStorei(GLenum name, GLint value);
void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                void* pixels);
void ShadeModel(GLenum mode);
void TexCoord2d(GLdouble s, GLdouble t);
void TexCoord2f(GLfloat s, GLfloat t);
void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                GLint border, GLenum format, GLenum type, const void* pixels);
void TexParameteri(GLenum target, GLenum name, GLint value);
void Vertex3f(GLfloat x, GLfloat y, GLfloat z);
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble near, GLdouble far);

// True while a WebGL context is current on the page.
bool ContextIsCurrent();

// Draws the quads kept so far; the presentation of a frame calls it.
void FlushBatch();

// On by default. Off, every primitive goes to the emulation as it comes: one draw per glEnd. For
// the test that compares the two and the benchmark.
void SetBatching(bool on);

}  // namespace webgl
