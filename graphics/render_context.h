// The window's rendering context: pixel format, creation with its failure reports, and release.
#pragma once

#include <cstdint>

#include "graphics/render_window.h"
#include "platform/form.h"

// Gives the window's surface a double-buffered RGBA format with a 16-bit depth buffer. The colour
// depth is taken on the first call only. Reports its own failure in an "Error" box; false then.
bool ApplyPixelFormat(RenderWindow& window, std::uint8_t colorBits);

// The creation sequence of `form`'s rendering resources, kept in `window`: surface, pixel format,
// context, current, render state. Each failure is reported and the sequence goes on, as far as it
// can.
void CreateRenderContext(RenderWindow& window, platform::Form& form);

// Leaves no context current and deletes the window's context.
void ReleaseRenderContext(RenderWindow& window);
