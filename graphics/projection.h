// The projection that follows the window's size.
#pragma once

// Sets the viewport to the client area (width and height in pixels) and a 45-degree perspective
// with near plane 0.1 and far plane 200, then an identity modelview. Only the height is guarded:
// 0 becomes 1, so the aspect ratio is always defined.
void SetProjection(int width, int height);
