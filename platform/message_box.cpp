// What every backend's message boxes share: the captions, the test hook that takes a box instead
// of showing it, and standard error where no box can be shown.
#include "platform/message_box.h"

#include <cstdio>

#include "platform/backend.h"
#include "platform/test_hooks.h"

namespace platform {
namespace {

constexpr bool OfFailure = true;

void ShowBox(const std::string& caption, const std::string& text, bool ofFailure) {
  if (test_hooks::TakeMessage(caption, text)) return;
  if (!ShowNativeMessageBox(caption, text, ofFailure)) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

}  // namespace

void ShowErrorBox(const std::string& text) { ShowBox("Error", text, !OfFailure); }

void ShowMessage(const std::string& text) { ShowBox(ApplicationTitle(), text, !OfFailure); }

void ShowFailureMessage(const std::string& text) { ShowBox(ApplicationTitle(), text, OfFailure); }

std::string ApplicationTitle() { return NativeApplicationTitle(); }

}  // namespace platform
