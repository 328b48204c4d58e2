// The translation of the page's KeyboardEvent.code values into virtual-key codes: the keys the
// program acts on, the keypad as labelled, other keys' usual codes, 0 for keys without one or for
// near misses; and which keys the form takes from the browser.
#include <gtest/gtest.h>

#include "common/virtual_keys.h"
#include "platform/web/key_translation.h"

namespace {

// One row of the two tables of codes: the browser's name for a physical key and the key that
// TranslateKey must give for it, NoVirtualKey where it must give none.
struct Translation {
  const char* code;
  VirtualKey key;
};

TEST(WebKeyTranslation, KeysOfTheKeyTableGiveTheirCodes) {
  const Translation table[] = {
      {"Escape", VK_ESCAPE},           {"PageUp", VK_PRIOR},    {"PageDown", VK_NEXT},
      {"Numpad8", VK_NUMPAD8},         {"Numpad2", VK_NUMPAD2}, {"Numpad6", VK_NUMPAD6},
      {"Numpad4", VK_NUMPAD4},         {"Numpad5", VK_NUMPAD5}, {"NumpadAdd", VK_ADD},
      {"NumpadSubtract", VK_SUBTRACT}, {"F1", VK_F1},           {"ArrowUp", VK_UP},
      {"ArrowDown", VK_DOWN},          {"ArrowLeft", VK_LEFT},  {"ArrowRight", VK_RIGHT},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong row, and the
  // streamed code tells which row it was.
  for (const Translation& row : table) {
    EXPECT_EQ(platform::TranslateKey(row.code), row.key) << row.code;
  }
}

TEST(WebKeyTranslation, OtherKeysGiveTheirUsualCodesAndNearMissesNone) {
  // Letters, digits and F12 are checked against plain numbers: KeyA is 0x41 and Digit0 is 0x30,
  // the characters' ASCII codes. Both Enter keys give VK_RETURN, so the keypad's is not told
  // apart. The near misses fix the pattern's edges: a prefix with nothing after it (Key, Numpad),
  // a letter too many (KeyAB), a small letter (Keya), numbers just outside F1 to F12 (F0, F13) and
  // a leading zero (F01).
  const Translation table[] = {
      {"KeyA", 0x41},
      {"KeyZ", 0x5A},
      {"Digit1", 0x31},
      {"Digit0", 0x30},
      {"Numpad0", VK_NUMPAD0},
      {"Numpad9", VK_NUMPAD9},
      {"F12", 0x7B},
      {"Enter", VK_RETURN},
      {"NumpadEnter", VK_RETURN},
      {"Space", VK_SPACE},
      {"ShiftLeft", VK_SHIFT},
      {"Home", VK_HOME},
      {"NumpadDecimal", VK_DECIMAL},
      {"NumpadMultiply", VK_MULTIPLY},
      {"", NoVirtualKey},
      {"Key", NoVirtualKey},
      {"KeyAB", NoVirtualKey},
      {"Keya", NoVirtualKey},
      {"F0", NoVirtualKey},
      {"F13", NoVirtualKey},
      {"F01", NoVirtualKey},
      {"Numpad", NoVirtualKey},
      {"MediaPlayPause", NoVirtualKey},
  };
  for (const Translation& row : table) {
    EXPECT_EQ(platform::TranslateKey(row.code), row.key) << "'" << row.code << "'";
  }
}

// One question to FormTakesKey: the key, whether Control, Alt or Meta is down with it, and whether
// the form keeps the key from the browser.
struct Taking {
  const char* code;
  bool withShortcutModifier;
  bool taken;
};

TEST(WebKeyTranslation, FormTakesOnlyKeysThatWouldScrollOrOpenHelp) {
  // The modifier turns the answer round only for keys the form otherwise takes: PageDown alone is
  // taken, PageDown with a modifier is left to the browser. KeyR is left either way, and so is
  // Escape, although TranslateKey gives it a code.
  const Taking table[] = {
      {"PageDown", false, true}, {"PageUp", false, true},    {"ArrowLeft", false, true},
      {"F1", false, true},       {"Numpad8", false, true},   {"NumpadAdd", false, true},
      {"Escape", false, false},  {"F5", false, false},       {"KeyR", false, false},
      {"Tab", false, false},     {"F12", false, false},      {"KeyR", true, false},
      {"PageDown", true, false}, {"ArrowLeft", true, false}, {"F1", true, false},
  };
  for (const Taking& row : table) {
    EXPECT_EQ(platform::FormTakesKey(row.code, row.withShortcutModifier), row.taken)
        << row.code << (row.withShortcutModifier ? " with Control, Alt or Meta" : "");
  }
}

}  // namespace
