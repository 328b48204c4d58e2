// The page's controls on a desktop, which has none: its settings show in the cloud alone.
#include "app/page_controls.h"

void ShowSettingsOnPage() {}
