// The web backend's message box: the browser's alert, which is modal and holds the program's
// thread until dismissed, as the desktop boxes do (a box of the page's own could not: code in a
// page cannot wait for a click without returning to the browser). An alert has no caption of its
// own, so the caption is its first line, above the text. The application title is the program's
// name, which is also the page's title.
#include <emscripten.h>

#include "platform/backend.h"

namespace platform {

// A page has no signals: what the box is of changes nothing.
bool ShowNativeMessageBox(const std::string& caption, const std::string& text, bool) {
  EM_ASM({ alert(UTF8ToString($0) + '\n\n' + UTF8ToString($1)); }, caption.c_str(), text.c_str());
  return true;
}

std::string NativeApplicationTitle() { return "particles"; }

}  // namespace platform
