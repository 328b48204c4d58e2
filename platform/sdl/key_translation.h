// Translation of SDL2 key events into virtual-key codes.
// The keypad keys always give their keypad codes (VK_NUMPAD0..9, VK_ADD, ...), whatever the
// Num Lock state: SDL reports the keypad's scancodes in both states, and users expect the keypad
// to act as labelled. Keys without a code give NoVirtualKey.
#pragma once

#include <SDL.h>

#include "common/virtual_keys.h"

namespace platform {

VirtualKey TranslateKey(SDL_Scancode scancode);

}  // namespace platform
