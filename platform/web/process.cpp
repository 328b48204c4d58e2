// In a page the program's standard output and error are the browser's console (the page's
// Module.print and printErr), and its heap is Emscripten's: nothing to set up.
#include "platform/backend.h"

namespace platform {

void PrepareNativeProcess() {}

}  // namespace platform
