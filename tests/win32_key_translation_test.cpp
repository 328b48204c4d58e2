// The translation of Win32 key-down messages into virtual-key codes: the keys the program acts
// on, the keypad as labelled in both Num Lock states, and the navigation block kept apart from it.
#include <gtest/gtest.h>

#include "common/virtual_keys.h"
#include "platform/win32/key_translation.h"

namespace {

// Windows' codes that the program's own table leaves out.
constexpr WPARAM WindowsClearKey = 0x0C;  // keypad 5 with Num Lock off
// Its row below expects this same number back, so a code without a name in the program's table
// still passes through unchanged.
constexpr WPARAM WindowsNumLockKey = 0x90;

// Builds the lParam of a first key-down: a repeat count of 1 in the low word, the scan code from
// bit 16 and the extended flag in bit 24. KeyData(0x48, true) is 0x01480001.
LPARAM KeyData(unsigned scanCode, bool extended) {
  return LPARAM{1} | (LPARAM{scanCode} << 16) | (extended ? LPARAM{1} << 24 : 0);
}

// One key-down as Windows reports it, and the code the program must see. The scan code and the
// extended flag are needed because the virtual key alone cannot tell a keypad key with Num Lock
// off from its twin in the navigation block.
struct Message {
  const char* name;
  WPARAM virtualKey;
  unsigned scanCode;
  bool extended;
  VirtualKey expected;
};

TEST(Win32KeyTranslation, KeysGiveTheirCodesAndTheKeypadActsAsLabelled) {
  // VK_UP with scan code 0x48 appears twice: extended it is the arrow and stays VK_UP, not
  // extended it is keypad 8 and becomes VK_NUMPAD8. The flag alone does not decide, since keypad /
  // is extended too and must stay VK_DIVIDE. With Num Lock on, the keypad codes arrive already as
  // labelled and must come through unchanged.
  const Message messages[] = {
      {"Escape", VK_ESCAPE, 0x01, false, VK_ESCAPE},
      {"Page Up", VK_PRIOR, 0x49, true, VK_PRIOR},
      {"Page Down", VK_NEXT, 0x51, true, VK_NEXT},
      {"F1", VK_F1, 0x3B, false, VK_F1},
      {"Up", VK_UP, 0x48, true, VK_UP},
      {"Down", VK_DOWN, 0x50, true, VK_DOWN},
      {"Left", VK_LEFT, 0x4B, true, VK_LEFT},
      {"Right", VK_RIGHT, 0x4D, true, VK_RIGHT},
      {"Home", VK_HOME, 0x47, true, VK_HOME},
      {"Delete", VK_DELETE, 0x53, true, VK_DELETE},
      {"A", VK_LETTER_A, 0x1E, false, VK_LETTER_A},
      {"keypad 8, Num Lock on", VK_NUMPAD8, 0x48, false, VK_NUMPAD8},
      {"keypad 8, Num Lock off", VK_UP, 0x48, false, VK_NUMPAD8},
      {"keypad 2, Num Lock off", VK_DOWN, 0x50, false, VK_NUMPAD2},
      {"keypad 4, Num Lock off", VK_LEFT, 0x4B, false, VK_NUMPAD4},
      {"keypad 6, Num Lock off", VK_RIGHT, 0x4D, false, VK_NUMPAD6},
      {"keypad 5, Num Lock on", VK_NUMPAD5, 0x4C, false, VK_NUMPAD5},
      {"keypad 5, Num Lock off", WindowsClearKey, 0x4C, false, VK_NUMPAD5},
      {"keypad 7, Num Lock off", VK_HOME, 0x47, false, VK_NUMPAD7},
      {"keypad 0, Num Lock off", VK_INSERT, 0x52, false, VK_NUMPAD0},
      {"keypad point, Num Lock off", VK_DELETE, 0x53, false, VK_DECIMAL},
      {"keypad +", VK_ADD, 0x4E, false, VK_ADD},
      {"keypad -", VK_SUBTRACT, 0x4A, false, VK_SUBTRACT},
      {"keypad /", VK_DIVIDE, 0x35, true, VK_DIVIDE},
      {"Num Lock", WindowsNumLockKey, 0x45, true, static_cast<VirtualKey>(WindowsNumLockKey)},
  };
  for (const Message& message : messages) {
    EXPECT_EQ(
        platform::TranslateKey(message.virtualKey, KeyData(message.scanCode, message.extended)),
        message.expected)
        << message.name;
  }
}

// Virtual-key codes run from 1 to 254, so 0 and 0xFF are the nearest values outside. Scan code 0
// matches no key in the table above, so the result depends on the virtual key alone.
TEST(Win32KeyTranslation, CodesOutsideTheRangeGiveNoKey) {
  EXPECT_EQ(platform::TranslateKey(0, KeyData(0, false)), NoVirtualKey);
  EXPECT_EQ(platform::TranslateKey(0xFF, KeyData(0, false)), NoVirtualKey);
}

}  // namespace
