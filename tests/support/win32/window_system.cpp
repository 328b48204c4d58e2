// The window system of the Windows build needs no start: every process may make windows.
#include "tests/support/window_system.h"

namespace testing_support {

bool StartWindowSystem() { return true; }

}  // namespace testing_support
