// Translation of the page's key events into virtual-key codes, by KeyboardEvent.code: the key's
// place on the keyboard, whatever the layout, so the keypad keys give their keypad codes
// (VK_NUMPAD0..9, VK_ADD, ...) whatever the Num Lock state, as users expect the keypad to act as
// labelled. Keys without a code give NoVirtualKey.
#pragma once

#include "common/virtual_keys.h"

namespace platform {

VirtualKey TranslateKey(const char* code);

// Whether the form takes the key from the browser: the keys of the program's table that the page
// offers a control for (app/keys.txt), whose browser action would scroll the page (the arrows,
// Page Up and Page Down) or open the browser's help (F1), and the whole keypad, which scrolls with
// Num Lock off; pressed without Control, Alt or Meta. Every other key, Escape among them (the
// browser's way out of full screen), and these with those modifiers (reload, the browser's
// shortcuts), keeps its browser action as well.
bool FormTakesKey(const char* code, bool withShortcutModifier);

}  // namespace platform
