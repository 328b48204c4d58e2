// Modal message boxes, shown by the window system (the backend's one box: platform/backend.h):
// each has one OK button, no icon and no owner window, and returns once the user dismisses it.
// Implemented: the "Error"-captioned box and the box captioned with the application's title.
// Left out: other buttons, icons and owners. Where no box can be shown (no display), the message
// goes to standard error instead, so it is never lost.
#pragma once

#include <string>

namespace platform {

// A box captioned "Error".
void ShowErrorBox(const std::string& text);

// A box captioned with the application's title.
void ShowMessage(const std::string& text);

// The same box, shown as the program ends in failure: a termination signal while it is open ends
// the process with status 1 rather than 0.
void ShowFailureMessage(const std::string& text);

// The application's title: the program file's name, as a desktop shows it.
std::string ApplicationTitle();

}  // namespace platform
