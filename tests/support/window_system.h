// Starting the window system for tests that make windows without an application object.
#pragma once

namespace testing_support {

// False when there is no display to make windows on.
bool StartWindowSystem();

}  // namespace testing_support
