// The fixed render state the frame pass relies on, set once after the context is current.
#pragma once

#include "graphics/render_window.h"

// Builds the particle texture, then sets texturing, smooth shading, the black clear colour, the
// quality hints and additive blending, and seeds the particle pool. Returns false, with nothing
// set and the pool unseeded, when the texture cannot be built.
bool PrepareRenderState(RenderWindow& window);

// The same on a context given back after a loss, whose texture and state went with it, but with
// the pool as it stands: the cloud goes on where it was.
bool RestoreRenderState(RenderWindow& window);
