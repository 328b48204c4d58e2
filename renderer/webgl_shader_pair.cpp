// The renderer's shader pair, compiled from the sources below on each new or restored context.
#include "renderer/webgl_shader_pair.h"

#include <cstdio>
#include <vector>

namespace webgl {
namespace {

// The names of the attributes and of `clipMatrix` are looked up as strings in MakeShaderPair, so a
// renaming must be made in both places.
const char* const VertexSource = R"(
uniform mat4 clipMatrix;
attribute vec3 position;
attribute vec2 textureCoordinate;
attribute vec4 color;
varying vec2 fragmentTextureCoordinate;
varying vec4 fragmentColor;
void main() {
  gl_Position = clipMatrix * vec4(position, 1.0);
  fragmentTextureCoordinate = textureCoordinate;
  fragmentColor = color;
}
)";

// The `mix` avoids a second program: with `texturing` at 0 it yields white, which leaves the
// vertex colour unchanged, and at 1 the texel. GLSL ES gives fragment floats no default precision,
// and high precision is optional there, hence the choice at the top.
const char* const FragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D particleTexture;
uniform float texturing;
varying vec2 fragmentTextureCoordinate;
varying vec4 fragmentColor;
void main() {
  vec4 texel = texture2D(particleTexture, fragmentTextureCoordinate);
  gl_FragColor = fragmentColor * mix(vec4(1.0), texel, texturing);
}
)";

void ReportLog(const char* what, const std::vector<char>& log) {
  std::fprintf(stderr, "WebGL refused the renderer's %s: %s\n", what, log.data());
}

// Returns 0 when the compilation fails, after printing the log and deleting the shader; otherwise
// the caller owns the shader returned.
GLuint Compiled(GLenum kind, const char* source, const char* what) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra zero keeps the log a terminated string even when WebGL reports a length of 0.
  std::vector<char> log(length + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  ReportLog(what, log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

bool MakeShaderPair(ShaderPair& pair) {
  const GLuint vertexShader = Compiled(GL_VERTEX_SHADER, VertexSource, "vertex shader");
  // Compiled before either result is tested, so that one run reports the errors of both shaders.
  const GLuint fragmentShader = Compiled(GL_FRAGMENT_SHADER, FragmentSource, "fragment shader");
  if (vertexShader == 0 || fragmentShader == 0) return false;
  pair.program = glCreateProgram();
  glAttachShader(pair.program, vertexShader);
  glAttachShader(pair.program, fragmentShader);
  glLinkProgram(pair.program);
  // The program keeps what it was linked from.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint linked = GL_FALSE;
  glGetProgramiv(pair.program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(pair.program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(length + 1, '\0');
    glGetProgramInfoLog(pair.program, length, nullptr, log.data());
    ReportLog("shader pair", log);
    return false;
  }
  // Must come before the glUniform1i below, which writes to the program in use; SendState's
  // uniforms and FlushBatch's draw rely on it staying so.
  glUseProgram(pair.program);
  // Locations are settled by linking, so they are read only after it has succeeded.
  pair.position = glGetAttribLocation(pair.program, "position");
  pair.textureCoordinate = glGetAttribLocation(pair.program, "textureCoordinate");
  pair.color = glGetAttribLocation(pair.program, "color");
  pair.clipMatrix = glGetUniformLocation(pair.program, "clipMatrix");
  pair.texturing = glGetUniformLocation(pair.program, "texturing");
  // A sampler takes a texture unit's number, not a texture's name.
  glUniform1i(glGetUniformLocation(pair.program, "particleTexture"), 0);
  return true;
}

}  // namespace webgl
