// What desktops know the program by: the class of its windows, which is its desktop entry's name
// (particles.desktop), and the icon its window carries, built into the program.
#pragma once

#include "platform/form.h"

constexpr const char* ProgramWindowClass = "particles";

// The icon, scaled at build time from the master image assets/particles.png.
platform::IconImage ProgramIcon();
