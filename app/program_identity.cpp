// The window's icon: pixels made from the master image at build time (cmake/icon.cmake), so the
// program needs no file to show it.
#include "app/program_identity.h"

#include "app/program_icon_pixels.h"

platform::IconImage ProgramIcon() { return {ProgramIconSize, ProgramIconSize, ProgramIconPixels}; }
