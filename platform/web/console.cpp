// In a page the program's standard output and error are the browser's console (the page's
// Module.print and printErr): nothing to connect.
#include "platform/console.h"

namespace platform {

void ConnectStandardStreams() {}

}  // namespace platform
