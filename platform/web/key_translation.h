// Translation of the page's key events into virtual-key codes, by KeyboardEvent.code: the key's
// place on the keyboard, whatever the layout, so the keypad keys give their keypad codes
// (VK_NUMPAD0..9, VK_ADD, ...) whatever the Num Lock state, as users expect the keypad to act as
// labelled. Keys without a code give NoVirtualKey.
#pragma once

#include "common/virtual_keys.h"

namespace platform {

VirtualKey TranslateKey(const char* code);

// Whether the form takes the key from the browser: the keys whose browser action would scroll the
// page (the arrows, Page Up and Page Down, the whole keypad, which scrolls with Num Lock off) or
// open the browser's help (F1), pressed without Control, Alt or Meta. Every other key, and these
// with those modifiers (reload, the browser's shortcuts), keeps its browser action as well.
bool FormTakesKey(const char* code, bool withShortcutModifier);

}  // namespace platform
