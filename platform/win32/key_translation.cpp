// The keypad's scan codes (set 1): the same for both Num Lock states, and without the extended
// flag that the separate navigation block's keys carry.
#include "platform/win32/key_translation.h"

namespace platform {
namespace {

constexpr LPARAM ExtendedKeyFlag = LPARAM{1} << 24;

struct KeypadKey {
  unsigned scanCode;
  VirtualKey key;
};

constexpr KeypadKey KeypadKeys[] = {
    {0x47, VK_NUMPAD7}, {0x48, VK_NUMPAD8}, {0x49, VK_NUMPAD9}, {0x4B, VK_NUMPAD4},
    {0x4C, VK_NUMPAD5}, {0x4D, VK_NUMPAD6}, {0x4F, VK_NUMPAD1}, {0x50, VK_NUMPAD2},
    {0x51, VK_NUMPAD3}, {0x52, VK_NUMPAD0}, {0x53, VK_DECIMAL},
};

}  // namespace

VirtualKey TranslateKey(WPARAM virtualKey, LPARAM keyData) {
  if ((keyData & ExtendedKeyFlag) == 0) {
    const unsigned scanCode = static_cast<unsigned>(keyData >> 16) & 0xFF;
    for (const KeypadKey& keypad : KeypadKeys) {
      if (keypad.scanCode == scanCode) return keypad.key;
    }
  }
  if (virtualKey == 0 || virtualKey > 0xFE) return NoVirtualKey;
  return static_cast<VirtualKey>(virtualKey);
}

}  // namespace platform
