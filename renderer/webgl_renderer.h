// What the page's renderer (webgl_calls.h) keeps beneath the calls it implements, shared by its
// files and used by the GL surface: its whole state in one struct, which starting on a context
// resets by assignment, and its life on a WebGL context.
#pragma once

#include <GLES2/gl2.h>

#include <array>

#include "renderer/webgl_calls.h"
#include "renderer/webgl_shader_pair.h"

namespace webgl {

// A strip's vertex as the batch keeps it: what changes from frame to frame, the colour as the
// framebuffer keeps it, a byte a channel.
struct Vertex {
  GLfloat x, y, z;
  GLubyte red, green, blue, alpha;
};

struct TexturePoint {
  GLfloat s, t;
};

// Column by column, in double precision, as OpenGL 1.1 keeps its matrices.
using WideMatrix = std::array<double, 16>;
constexpr WideMatrix Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct RendererState {
  // Told by the context's loss and restore events; until the loss's event arrives, WebGL itself
  // ignores the calls on a lost context.
  bool contextLost = false;

  // OpenGL's own state, as the program's calls leave it: the two matrices and which of them the
  // matrix calls change, whether glEnable(GL_TEXTURE_2D) is in force, and the current colour and
  // texture coordinate.
  WideMatrix projection = Identity;
  WideMatrix modelview = Identity;
  GLenum matrixMode = GL_MODELVIEW;
  bool texturing = false;
  Vertex currentColor{0, 0, 0, 255, 255, 255, 255};
  TexturePoint currentTexturePoint{0, 0};

  // The batch (quad_batch.cpp): how much of its arrays is in use, and the strip between glBegin
  // and glEnd (its first vertex; none outside), and whether a strip since the last draw had
  // vertices left out.
  int vertexCount = 0;
  int indexCount = 0;
  bool inStrip = false;
  int stripStart = 0;
  bool stripCut = false;

  // What WebGL holds: the shader pair and the batch's buffers; how many of the texture points
  // and indices their buffers hold as the batch has them now; the clip matrix and the texturing
  // switch as the shader pair last had them (none before the first draw).
  ShaderPair shaderPair;
  GLuint vertexBuffer = 0;
  GLuint texturePointBuffer = 0;
  GLuint indexBuffer = 0;
  int texturePointsSent = 0;
  int indicesSent = 0;
  bool clipMatrixSent = false;
  GLfloat texturingSent = -1;
};

extern RendererState state;

// Sets the renderer up on the context just made current, or just restored after a loss: its
// state as it starts (OpenGL's starting state for what it keeps itself: identity matrices,
// texturing off, white current colour), then its shader pair and buffers. False when WebGL
// refuses the shader pair.
bool StartOnCurrentContext();

// The batch's part of StartOnCurrentContext: the shader pair and its buffers.
bool MakeBatchBuffers();

// True while calls may reach WebGL: a context is current and is not lost.
bool Drawing();

// Told by the context's loss and restore events whether the context is lost.
void NoteContextLost(bool lost);

// Draws what the batch keeps; the presentation of a frame calls it, and so does every call that
// changes what the batch would be drawn with.
void FlushBatch();

// Says on the console, once for each `what`, that the program made a call the renderer ignores.
void ReportIgnoredCall(const char* what);

// The matrix that takes a vertex to clip space, projection x modelview, in single precision as
// OpenGL's vertex transform works.
std::array<GLfloat, 16> ClipMatrix();

}  // namespace webgl
