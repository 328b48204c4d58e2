// The window's icon in a page: none, since the page shows its manifest's icon (icon-192.webp, from
// the same master image), which the browser fetches as it does a page's icon.
#include "app/program_identity.h"

platform::IconImage ProgramIcon() { return {}; }
