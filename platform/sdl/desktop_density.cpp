// Xft.dpi read from an X resource database's text with Xlib's resource manager.
#include "platform/sdl/desktop_density.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/window_fitting.h"

namespace platform {
namespace {

// Densities beyond this are no desktop's: 16 times 96, past the 400 % of the densest screens.
constexpr double LargestDpi = 16.0 * BaseDpi;

// The number `text` holds, blanks around it allowed; NAN for anything else.
double NumberIn(const char* text) {
  char* end = nullptr;
  const double number = std::strtod(text, &end);
  if (end == text) return NAN;
  end += std::strspn(end, " \t");
  return *end == '\0' ? number : NAN;
}

}  // namespace

int DesktopDpiFromResources(const char* resources, std::string& problem) {
  if (resources == nullptr) return BaseDpi;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  char* type = nullptr;
  XrmValue value{};
  std::string dpiText;
  if (database != nullptr && XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) &&
      value.addr != nullptr) {
    dpiText.assign(value.addr, strnlen(value.addr, value.size));
  }
  if (database != nullptr) XrmDestroyDatabase(database);
  if (dpiText.empty()) return BaseDpi;

  const double dpi = NumberIn(dpiText.c_str());
  if (!(dpi > 0 && dpi <= LargestDpi)) {
    problem = "the desktop's Xft.dpi, \"" + dpiText + "\", is no density: the window opens at " +
              std::to_string(BaseDpi) + " DPI";
    return BaseDpi;
  }
  return std::max(BaseDpi, static_cast<int>(std::lround(dpi)));
}

}  // namespace platform
