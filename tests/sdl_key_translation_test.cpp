// The translation of SDL scancodes into virtual-key codes: the keys of the program's table
// (app/keys.txt) by their scancodes there, the keypad as labelled, other keys' usual codes, and 0
// for keys without one.
#include <gtest/gtest.h>

#include "common/program_keys.h"
#include "common/virtual_keys.h"
#include "platform/sdl/key_translation.h"

namespace {

// Checks platform::TranslateKey against two tables that pair SDL scancodes with the virtual-key
// codes they must give. Each test walks its own table with EXPECT_EQ, so a wrong row is reported
// under SDL's name for the key and the rows after it are still checked.
struct Translation {
  SDL_Scancode scancode;
  VirtualKey key;
};

TEST(KeyTranslation, KeysOfTheKeyTableGiveTheirCodes) {
  for (const ProgramKey& key : ProgramKeys) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(key.sdlScancodeName);
    ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN)
        << key.name << ": SDL names no scancode \"" << key.sdlScancodeName << "\"";
    EXPECT_EQ(platform::TranslateKey(scancode), key.code) << key.name;
  }
}

TEST(KeyTranslation, OtherKeysGiveTheirUsualCodes) {
  // Letters and digits have their ASCII values as codes, such as 0x41 for A. The 0 keys have rows
  // of their own because SDL numbers 0 after 9, while the virtual-key codes put it before 1.
  const Translation table[] = {
      {SDL_SCANCODE_A, 0x41},
      {SDL_SCANCODE_Z, 0x5A},
      {SDL_SCANCODE_1, 0x31},
      {SDL_SCANCODE_9, 0x39},
      {SDL_SCANCODE_0, 0x30},
      {SDL_SCANCODE_KP_0, VK_NUMPAD0},
      {SDL_SCANCODE_KP_9, VK_NUMPAD9},
      {SDL_SCANCODE_F12, 0x7B},
      {SDL_SCANCODE_RETURN, VK_RETURN},
      {SDL_SCANCODE_SPACE, VK_SPACE},
      {SDL_SCANCODE_LSHIFT, VK_SHIFT},
      {SDL_SCANCODE_HOME, VK_HOME},
      {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
      {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
  };
  for (const Translation& row : table) {
    EXPECT_EQ(platform::TranslateKey(row.scancode), row.key) << SDL_GetScancodeName(row.scancode);
  }
  EXPECT_EQ(platform::TranslateKey(SDL_SCANCODE_UNKNOWN), 0);
  // A real key, unlike SDL_SCANCODE_UNKNOWN, that must give 0 too.
  EXPECT_EQ(platform::TranslateKey(SDL_SCANCODE_AUDIOPLAY), 0);
}

}  // namespace
