// The fixed render state the frame pass relies on, set once after the context is current.
#pragma once

#include "graphics/render_window.h"

// Builds the particle texture, then sets texturing, smooth shading, the black clear colour, the
// quality hints and additive blending, and seeds the particle pool. Returns false, with nothing
// set and the pool unseeded, when the texture cannot be built.
bool PrepareRenderState(RenderWindow& window);
