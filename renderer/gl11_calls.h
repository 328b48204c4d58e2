// The desktop's batching layer over the system's own OpenGL 1.1 (Linux's Mesa, Windows'
// opengl32): the program's immediate-mode strips gathered and drawn with one call through
// OpenGL 1.1's vertex arrays (glVertexPointer, glColorPointer, glTexCoordPointer,
// glDrawElements), everything else passed on to OpenGL as it was called. What it implements:
// - glBegin(GL_TRIANGLE_STRIP), glColor4f, glTexCoord2d, glVertex3f, glEnd: each strip is kept as
//   its triangles, in OpenGL's order (strip_batch.h), with each vertex's colour as given (OpenGL
//   clamps it as it would the current colour's) and its texture coordinate in single precision,
//   as OpenGL keeps the current one. Everything kept is drawn in one glDrawElements
//   (gl11_batch.cpp) before any call below that changes state, clears, reads back or ends the
//   frame (glFlush, glFinish, the GL surface's presentation).
// - Every other call the program makes (state, matrices, textures, clears, the viewport,
//   gluPerspective), and glDisable, glReadPixels and glRenderMode: what is kept is drawn, then
//   the call is passed on.
// - Other primitives, and a strip longer than the batch takes (more than 1024 vertices): passed
//   on to OpenGL's own immediate mode, the colour and texture coordinate with them.
// Differs from OpenGL's own immediate mode: after a drawn batch, OpenGL's current colour and
// texture coordinate are the layer's (it hands them on before a call passed on that uses them),
// and the client arrays are off again, as the program's calls find them.
// Left out: no OpenGL call other than those named here passes through the layer (GL/gl.h of
// system_gl/ passes them on unchanged); a call the program never makes that changes what a
// strip is drawn with would have to be added here.
#pragma once

#include <GL/gl.h>

namespace gl11 {

void Begin(GLenum mode);
void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void TexCoord2d(GLdouble s, GLdouble t);
void Vertex3f(GLfloat x, GLfloat y, GLfloat z);
void End();

// With false, every strip is passed on to OpenGL's own immediate mode as it is called, as the
// program drew before the layer: for the tests and the benchmarks that compare the two.
void SetBatching(bool batching);

void BindTexture(GLenum target, GLuint texture);
void BlendFunc(GLenum source, GLenum destination);
void Clear(GLbitfield mask);
void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void Disable(GLenum capability);
void Enable(GLenum capability);
void Finish();
void Flush();
void Hint(GLenum target, GLenum mode);
void LoadIdentity();
void MatrixMode(GLenum mode);
void PixelStorei(GLenum name, GLint value);
void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                void* pixels);
GLint RenderMode(GLenum mode);
void ShadeModel(GLenum mode);
void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                GLint border, GLenum format, GLenum type, const void* pixels);
void TexParameteri(GLenum target, GLenum name, GLint value);
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble nearPlane, GLdouble farPlane);

}  // namespace gl11
