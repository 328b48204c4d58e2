// What the page's controls show of the engine's settings: in a web page the colour cycle's
// control (F1's) is a toggle button, pressed while the cycle is on (app/web/page_controls.cpp). A
// desktop window has no page around it, and shows nothing more than the cloud (page_controls.cpp).
#pragma once

// Shows the settings as they are now; called after each key the main window handles, the one way
// a setting shown there changes.
void ShowSettingsOnPage();
