// The scancode table: position-based, so that a key gives the same code on every layout.
#include "platform/sdl/key_translation.h"

namespace platform {
namespace {

// Scancodes that SDL numbers one after another, giving codes one after another.
struct KeyRun {
  // Both ends belong to the run, and firstKey is the code of first; the others follow by their
  // distance from it.
  SDL_Scancode first;
  SDL_Scancode last;
  VirtualKey firstKey;
};

// A range belongs here only if the scancodes and the key codes both rise by one in the same order.
// F12 ends its run, so F13 and later give NoVirtualKey.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, VK_LETTER_A},
    // SDL orders the digit row 1..9, then 0.
    {SDL_SCANCODE_1, SDL_SCANCODE_9, static_cast<VirtualKey>(VK_DIGIT_0 + 1)},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, VK_NUMPAD1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, VK_F1},
};

struct NamedKey {
  SDL_Scancode scancode;
  VirtualKey key;
};

// Keys that fit no run, matched one by one. Several scancodes may share a code: left and right
// Shift both give VK_SHIFT, and keypad Enter gives the same VK_RETURN as the main one.
constexpr NamedKey NamedKeys[] = {
    {SDL_SCANCODE_0, VK_DIGIT_0},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
    {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},
    {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LALT, VK_MENU},
    {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_LGUI, VK_LWIN},
    {SDL_SCANCODE_RGUI, VK_RWIN},
    {SDL_SCANCODE_APPLICATION, VK_APPS},
};

}  // namespace

// Tries the runs first, then the single keys; a scancode in neither gives NoVirtualKey, which
// DeliverKeyDown still passes to the form.
VirtualKey TranslateKey(SDL_Scancode scancode) {
  for (const KeyRun& run : KeyRuns) {
    if (scancode >= run.first && scancode <= run.last) {
      // For example, SDL_SCANCODE_3 lies 2 past SDL_SCANCODE_1, so it gives VK_DIGIT_0 + 1 + 2,
      // the code of digit 3.
      return static_cast<VirtualKey>(run.firstKey + (scancode - run.first));
    }
  }
  for (const NamedKey& named : NamedKeys) {
    if (named.scancode == scancode) return named.key;
  }
  return NoVirtualKey;
}

}  // namespace platform
