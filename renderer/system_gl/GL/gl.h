// The OpenGL 1.1 header of the desktop builds, the seam between the shared code and the batching
// layer (gl11_calls.h), as the page's GL/gl.h is for its renderer: the system's own header, whose
// declarations of the calls the layer takes are set aside under other names, then each of those
// calls going to the layer's function of the same name. Every other call is the system's. Found
// before the system's header by the include path that the layer's target gives what links it; the
// layer's own files do not see it.
#pragma once

#define glBegin particles_system_glBegin
#define glBindTexture particles_system_glBindTexture
#define glBlendFunc particles_system_glBlendFunc
#define glClear particles_system_glClear
#define glClearColor particles_system_glClearColor
#define glColor4f particles_system_glColor4f
#define glDisable particles_system_glDisable
#define glEnable particles_system_glEnable
#define glEnd particles_system_glEnd
#define glFinish particles_system_glFinish
#define glFlush particles_system_glFlush
#define glHint particles_system_glHint
#define glLoadIdentity particles_system_glLoadIdentity
#define glMatrixMode particles_system_glMatrixMode
#define glPixelStorei particles_system_glPixelStorei
#define glReadPixels particles_system_glReadPixels
#define glRenderMode particles_system_glRenderMode
#define glShadeModel particles_system_glShadeModel
#define glTexCoord2d particles_system_glTexCoord2d
#define glTexImage2D particles_system_glTexImage2D
#define glTexParameteri particles_system_glTexParameteri
#define glVertex3f particles_system_glVertex3f
#define glViewport particles_system_glViewport
#include_next <GL/gl.h>
#undef glBegin
#undef glBindTexture
#undef glBlendFunc
#undef glClear
#undef glClearColor
#undef glColor4f
#undef glDisable
#undef glEnable
#undef glEnd
#undef glFinish
#undef glFlush
#undef glHint
#undef glLoadIdentity
#undef glMatrixMode
#undef glPixelStorei
#undef glReadPixels
#undef glRenderMode
#undef glShadeModel
#undef glTexCoord2d
#undef glTexImage2D
#undef glTexParameteri
#undef glVertex3f
#undef glViewport

#include "renderer/gl11_calls.h"

inline void glBegin(GLenum mode) { gl11::Begin(mode); }
inline void glBindTexture(GLenum target, GLuint texture) { gl11::BindTexture(target, texture); }
inline void glBlendFunc(GLenum source, GLenum destination) { gl11::BlendFunc(source, destination); }
inline void glClear(GLbitfield mask) { gl11::Clear(mask); }
inline void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  gl11::ClearColor(red, green, blue, alpha);
}
inline void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  gl11::Color4f(red, green, blue, alpha);
}
inline void glDisable(GLenum capability) { gl11::Disable(capability); }
inline void glEnable(GLenum capability) { gl11::Enable(capability); }
inline void glEnd() { gl11::End(); }
inline void glFinish() { gl11::Finish(); }
inline void glFlush() { gl11::Flush(); }
inline void glHint(GLenum target, GLenum mode) { gl11::Hint(target, mode); }
inline void glLoadIdentity() { gl11::LoadIdentity(); }
inline void glMatrixMode(GLenum mode) { gl11::MatrixMode(mode); }
inline void glPixelStorei(GLenum name, GLint value) { gl11::PixelStorei(name, value); }
inline void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                         GLenum type, void* pixels) {
  gl11::ReadPixels(x, y, width, height, format, type, pixels);
}
inline GLint glRenderMode(GLenum mode) { return gl11::RenderMode(mode); }
inline void glShadeModel(GLenum mode) { gl11::ShadeModel(mode); }
inline void glTexCoord2d(GLdouble s, GLdouble t) { gl11::TexCoord2d(s, t); }
inline void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                         GLsizei height, GLint border, GLenum format, GLenum type,
                         const void* pixels) {
  gl11::TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
inline void glTexParameteri(GLenum target, GLenum name, GLint value) {
  gl11::TexParameteri(target, name, value);
}
inline void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { gl11::Vertex3f(x, y, z); }
inline void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  gl11::Viewport(x, y, width, height);
}
