// Translation of Win32 key-down messages into the virtual-key codes the handlers receive.
// Windows already names keys by virtual-key code; only the keypad needs care: with Num Lock off
// its keys arrive as the navigation keys (VK_UP for keypad 8, VK_CLEAR for keypad 5). They are
// told apart from the real navigation keys by scan code and the extended-key flag, and always
// give their keypad codes, so that the keypad acts as labelled whatever the Num Lock state.
#pragma once

#include <windows.h>

#include "common/virtual_keys.h"

namespace platform {

// `virtualKey` and `keyData` as WM_KEYDOWN's wParam and lParam carry them.
VirtualKey TranslateKey(WPARAM virtualKey, LPARAM keyData);

}  // namespace platform
