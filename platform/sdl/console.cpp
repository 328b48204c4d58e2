// On Linux the program's standard streams are those it inherits: nothing to connect.
#include "platform/console.h"

namespace platform {

void ConnectStandardStreams() {}

}  // namespace platform
