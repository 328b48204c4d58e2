// The web backend's message boxes: the browser's alert, which is modal and holds the program's
// thread until dismissed, as the desktop boxes do (a box of the page's own could not: code in a
// page cannot wait for a click without returning to the browser). An alert has no caption of its
// own, so the caption is its first line, above the text. The application title is the program's
// name, which is also the page's title.
#include "platform/message_box.h"

#include <emscripten.h>

#include "platform/test_hooks.h"

namespace platform {
namespace {

void ShowBox(const std::string& caption, const std::string& text) {
  if (test_hooks::TakeMessage(caption, text)) return;
  EM_ASM({ alert(UTF8ToString($0) + '\n\n' + UTF8ToString($1)); }, caption.c_str(), text.c_str());
}

}  // namespace

void ShowErrorBox(const std::string& text) { ShowBox("Error", text); }

void ShowMessage(const std::string& text) { ShowBox(ApplicationTitle(), text); }

void ShowFailureMessage(const std::string& text) { ShowBox(ApplicationTitle(), text); }

std::string ApplicationTitle() { return "particles"; }

}  // namespace platform
