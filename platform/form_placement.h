// What a form's window is made from: where it opens and how large, and its icon. Plain data, for
// the form (form.h), the backends that make its window (backend.h) and the fitting of a window to
// a screen (window_fitting.h).
#pragma once

#include <string>

namespace platform {

// Where a form opens, in screen pixels, and how big its client area is at the screen's base
// density (a backend may scale the size to a denser screen: its checklist says so).
struct FormPlacement {
  int left;
  int top;
  int clientWidth;
  int clientHeight;
  std::string caption;
};

// An image for a window's icon: rows from the top, four bytes a pixel (red, green, blue, alpha,
// not premultiplied). The pixels belong to the caller and need only last until the native window
// is made; empty (no pixels) leaves the window system's default icon.
struct IconImage {
  int width = 0;
  int height = 0;
  const unsigned char* rgba = nullptr;
};

}  // namespace platform
