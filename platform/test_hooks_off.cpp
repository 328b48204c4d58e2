// The program's hooks: nothing fails on request and every message is shown.
#include "platform/test_hooks.h"

namespace platform::test_hooks {

bool StepFails(std::string_view) { return false; }
bool TakeMessage(std::string_view, std::string_view) { return false; }
void NoteEventHandled() {}
void NoteFramePresented() {}

}  // namespace platform::test_hooks
