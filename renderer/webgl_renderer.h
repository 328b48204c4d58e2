// What the page's renderer (webgl_calls.h) keeps beneath the calls it implements, shared by its
// files and used by the GL surface: its life on a WebGL context, the batch, the matrices and the
// texturing switch that the shader pair draws with.
#pragma once

#include <GLES2/gl2.h>

#include <array>

#include "renderer/webgl_calls.h"

namespace webgl {

// Sets the renderer up on the context just made current, or just restored after a loss: its
// shader pair and buffers, and OpenGL's starting state (identity matrices, texturing off, white
// current colour) for what it keeps itself. False when WebGL refuses the shader pair.
bool StartOnCurrentContext();

// The batch's part of StartOnCurrentContext: the shader pair, its buffers, and an empty batch.
bool StartBatchOnCurrentContext();

// True while calls may reach WebGL: a context is current and is not lost.
bool Drawing();

// Told by the context's loss and restore events whether the context is lost.
void NoteContextLost(bool lost);

// Draws what the batch keeps; the presentation of a frame calls it, and so does every call that
// changes what the batch would be drawn with.
void FlushBatch();

// Says on the console, once for each `what`, that the program made a call the renderer ignores.
void ReportIgnoredCall(const char* what);

// The matrix that takes a vertex to clip space (projection x modelview), column by column, and
// whether it changed since it was last taken.
using Matrix = std::array<GLfloat, 16>;
bool TakeChangedClipMatrix(Matrix& clipMatrix);
void ResetMatrices();

// Whether glEnable(GL_TEXTURE_2D) is in force.
bool Texturing();
void ResetTexturing();

}  // namespace webgl
