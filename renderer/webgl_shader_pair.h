// The renderer's one shader pair: a vertex's position through the clip matrix, its texture
// coordinate and colour interpolated across the triangle, and each fragment the colour times the
// bound texture's texel (OpenGL 1.1's modulate texture environment), or the colour alone while
// texturing is off.
#pragma once

#include <GLES2/gl2.h>

namespace webgl {

struct ShaderPair {
  GLuint program = 0;
  // Attribute locations.
  GLint position = -1;
  GLint textureCoordinate = -1;
  GLint color = -1;
  // Uniform locations.
  GLint clipMatrix = -1;
  GLint texturing = -1;
};

// Compiles and links the pair on the current context and makes it the program in use, sampling
// texture unit 0; false, with WebGL's reason on the console, when WebGL refuses it.
bool MakeShaderPair(ShaderPair& pair);

}  // namespace webgl
