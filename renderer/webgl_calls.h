// The page's own renderer of the program's OpenGL 1.1 and GLU calls, over WebGL 1 through
// Emscripten's documented WebGL interface (<webgl/webgl1.h>): one shader pair draws every
// primitive, its texture modulated by the vertex colour. What it implements, call by call:
// - The matrices: glMatrixMode (projection and modelview), glLoadIdentity, and gluPerspective,
//   which multiplies the current matrix as GLU's does; vertices go through projection x modelview.
// - Immediate mode: glBegin(GL_TRIANGLE_STRIP), glColor4f (clamped to 0..1, as OpenGL keeps it,
//   and kept as a byte a channel, as the drawing buffer keeps it), glTexCoord2d, glVertex3f,
//   glEnd. Each strip is kept as its triangles, in OpenGL's order (strip_batch.h), and
//   everything kept is drawn in one draw before any call that changes state, clears, or shows
//   the frame (webgl_batch.cpp).
// - The state: glEnable of GL_TEXTURE_2D (the shader samples the bound texture; off, the vertex
//   colour alone) and GL_BLEND, glBlendFunc, glClearColor, glClear, glViewport, and glFlush,
//   which draws what is kept (WebGL sends its work on when the event that drew returns).
// - Each call reaches WebGL only with a value it has not already: the shader pair's uniforms and
//   the indices are sent when they change.
// - Textures: glGenTextures, glBindTexture, glPixelStorei, glTexImage2D (internal format 3, three
//   components, taken as GL_RGB, the only form WebGL accepts), glTexParameteri.
// - Calls WebGL has no meaning for are taken and do nothing: glShadeModel(GL_SMOOTH) (a shader's
//   colours are always interpolated), glHint's perspective-correction hint (WebGL interpolates
//   perspective-correctly) and point-smoothing hint (the program draws no points).
// - While no context is current, or the current one is lost, a call has no effect, as OpenGL's
//   have none without a context.
// Left out: every other OpenGL call (GL/gl.h declares none, so none builds), other primitives,
// flat shading and the vertices of a strip after its 1024th (said once on the console, then
// ignored), the depth test (never enabled), lighting, texture environments other than modulate.
#pragma once

// The types as OpenGL and WebGL's headers name them, with the same definitions.
typedef unsigned int GLenum;
typedef unsigned int GLbitfield;
typedef unsigned int GLuint;
typedef int GLint;
typedef int GLsizei;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;

// The values OpenGL 1.1 has and WebGL lacks, among those the program passes.
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_SMOOTH 0x1D01
#define GL_PERSPECTIVE_CORRECTION_HINT 0x0C50
#define GL_POINT_SMOOTH_HINT 0x0C51

namespace webgl {

void Begin(GLenum mode);
void BindTexture(GLenum target, GLuint texture);
void BlendFunc(GLenum source, GLenum destination);
void Clear(GLbitfield mask);
void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void Enable(GLenum capability);
void End();
void Flush();
void GenTextures(GLsizei count, GLuint* textures);
void Hint(GLenum target, GLenum mode);
void LoadIdentity();
void MatrixMode(GLenum mode);
void PixelStorei(GLenum name, GLint value);
void ShadeModel(GLenum mode);
void TexCoord2d(GLdouble s, GLdouble t);
void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                GLint border, GLenum format, GLenum type, const void* pixels);
void TexParameteri(GLenum target, GLenum name, GLint value);
void Vertex3f(GLfloat x, GLfloat y, GLfloat z);
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
void Perspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble near, GLdouble far);

}  // namespace webgl
