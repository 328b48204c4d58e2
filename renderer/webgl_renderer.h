// What the page's renderer (webgl_calls.h) keeps beneath the calls it implements, shared by its
// files and used by the GL surface: its whole state in one struct, which starting on a context
// resets by assignment, and its life on a WebGL context.
#pragma once

#include <GLES2/gl2.h>

#include <array>

#include "renderer/strip_batch.h"
#include "renderer/webgl_calls.h"
#include "renderer/webgl_shader_pair.h"

namespace webgl {

// A colour as the batch keeps it: as the framebuffer keeps it, a byte a channel.
struct ByteColor {
  GLubyte red, green, blue, alpha;
};

using Batch = renderer::StripBatch<ByteColor>;

// Column by column, in double precision, as OpenGL 1.1 keeps its matrices.
using WideMatrix = std::array<double, 16>;
constexpr WideMatrix Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct RendererState {
  // Told by the context's loss and restore events; until the loss's event arrives, WebGL itself
  // ignores the calls on a lost context.
  bool contextLost = false;

  // OpenGL's own state, as the program's calls leave it: the two matrices and which of them the
  // matrix calls change, and whether glEnable(GL_TEXTURE_2D) is in force.
  WideMatrix projection = Identity;
  WideMatrix modelview = Identity;
  GLenum matrixMode = GL_MODELVIEW;
  bool texturing = false;

  // The batch (webgl_batch.cpp), with OpenGL's current colour, white, and texture coordinate; and
  // whether a strip since the last draw had vertices left out.
  Batch batch{ByteColor{255, 255, 255, 255}};
  bool stripCut = false;

  // What WebGL holds: the shader pair and the batch's buffers (how much of them is as the batch
  // has it now, the batch says); the clip matrix and the texturing switch as the shader pair last
  // had them (none before the first draw).
  ShaderPair shaderPair;
  GLuint vertexBuffer = 0;
  GLuint texturePointBuffer = 0;
  GLuint indexBuffer = 0;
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

// Says on the console, once for each `what`, that the program made a call the renderer ignores.
void ReportIgnoredCall(const char* what);

// The matrix that takes a vertex to clip space, projection x modelview, in single precision as
// OpenGL's vertex transform works.
std::array<GLfloat, 16> ClipMatrix();

}  // namespace webgl
