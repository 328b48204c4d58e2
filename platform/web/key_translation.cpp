// The KeyboardEvent.code table: position-based, so that a key gives the same code on every layout.
#include "platform/web/key_translation.h"

#include <cstring>

#include "common/program_keys.h"

namespace platform {
namespace {

// Turns a browser key code string into a virtual key, and separately decides whether the form
// claims that key. Translation tries the regular families first (letters, digits, keypad digits,
// function keys) by arithmetic, then searches a table of exact names. The claim test never
// consults the translation, so the two can be changed independently.
struct NamedKey {
  const char* code;
  VirtualKey key;
};

// Both Shift, Control and Alt keys, and both Enter keys, share one virtual key, so callers cannot
// tell the sides apart; the Meta keys stay distinct.
constexpr NamedKey NamedKeys[] = {
    {"Escape", VK_ESCAPE},
    {"Enter", VK_RETURN},
    {"NumpadEnter", VK_RETURN},
    {"Backspace", VK_BACK},
    {"Tab", VK_TAB},
    {"Space", VK_SPACE},
    {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT},
    {"End", VK_END},
    {"Home", VK_HOME},
    {"ArrowLeft", VK_LEFT},
    {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT},
    {"ArrowDown", VK_DOWN},
    {"Insert", VK_INSERT},
    {"Delete", VK_DELETE},
    {"PrintScreen", VK_SNAPSHOT},
    {"Pause", VK_PAUSE},
    {"CapsLock", VK_CAPITAL},
    {"NumLock", VK_NUMLOCK},
    {"ScrollLock", VK_SCROLL},
    {"ShiftLeft", VK_SHIFT},
    {"ShiftRight", VK_SHIFT},
    {"ControlLeft", VK_CONTROL},
    {"ControlRight", VK_CONTROL},
    {"AltLeft", VK_MENU},
    {"AltRight", VK_MENU},
    {"MetaLeft", VK_LWIN},
    {"MetaRight", VK_RWIN},
    {"ContextMenu", VK_APPS},
    {"NumpadAdd", VK_ADD},
    {"NumpadSubtract", VK_SUBTRACT},
    {"NumpadMultiply", VK_MULTIPLY},
    {"NumpadDivide", VK_DIVIDE},
    {"NumpadDecimal", VK_DECIMAL},
};

// "Key" or "Digit" or "Numpad" followed by one character from `first` to `last`.
bool OneAfter(const char* code, const char* prefix, char first, char last, char& which) {
  const std::size_t length = std::strlen(prefix);
  // The checks run in this order so that no read passes the terminator. "NumpadAdd" fails here,
  // having more than one character after the prefix, and is left to the table.
  if (std::strncmp(code, prefix, length) != 0 || code[length] == '\0' || code[length + 1] != '\0') {
    return false;
  }
  which = code[length];
  return which >= first && which <= last;
}

// "F1" to "F12".
int FunctionKeyNumber(const char* code) {
  if (code[0] != 'F' || code[1] == '0') return 0;
  int number = 0;
  for (const char* digit = code + 1; *digit != '\0'; ++digit) {
    // Testing the number before adding a digit keeps it at 19 or below: "F12" goes 1, 12, while
    // "F20" stops at its second digit.
    if (*digit < '0' || *digit > '9' || number > 1) return 0;
    number = number * 10 + (*digit - '0');
  }
  return number >= 1 && number <= 12 ? number : 0;
}

}  // namespace

VirtualKey TranslateKey(const char* code) {
  char which = 0;
  if (OneAfter(code, "Key", 'A', 'Z', which)) return VK_LETTER_A + (which - 'A');
  if (OneAfter(code, "Digit", '0', '9', which)) return VK_DIGIT_0 + (which - '0');
  if (OneAfter(code, "Numpad", '0', '9', which)) return VK_NUMPAD0 + (which - '0');
  // Zero means no function key; "F5" gives VK_F1 + 4.
  if (const int number = FunctionKeyNumber(code)) return VK_F1 + (number - 1);
  for (const NamedKey& named : NamedKeys) {
    if (std::strcmp(code, named.code) == 0) return named.key;
  }
  return NoVirtualKey;
}

bool FormTakesKey(const char* code, bool withShortcutModifier) {
  if (withShortcutModifier) return false;
  // A prefix match, so it also takes keypad keys that have no translation, but not "NumLock".
  if (std::strncmp(code, "Numpad", 6) == 0) return true;
  for (const ProgramKey& key : ProgramKeys) {
    if (key.hasOnscreenControl && std::strcmp(code, key.browserCode) == 0) return true;
  }
  return false;
}

}  // namespace platform
