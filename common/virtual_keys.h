// Virtual-key codes: the 16-bit key numbers that key-down notifications carry and the controls act
// on. The platform layer translates the window system's keys into these; the engine reads them.
#pragma once

#include <cstdint>

using VirtualKey = std::uint16_t;

// What a key without a virtual-key code translates to; no notification carries it.
constexpr VirtualKey NoVirtualKey = 0;

constexpr VirtualKey VK_BACK = 0x08;
constexpr VirtualKey VK_TAB = 0x09;
constexpr VirtualKey VK_RETURN = 0x0D;
constexpr VirtualKey VK_SHIFT = 0x10;
constexpr VirtualKey VK_CONTROL = 0x11;
constexpr VirtualKey VK_MENU = 0x12;
constexpr VirtualKey VK_PAUSE = 0x13;
constexpr VirtualKey VK_CAPITAL = 0x14;
constexpr VirtualKey VK_ESCAPE = 0x1B;
constexpr VirtualKey VK_SPACE = 0x20;
constexpr VirtualKey VK_PRIOR = 0x21;  // Page Up
constexpr VirtualKey VK_NEXT = 0x22;   // Page Down
constexpr VirtualKey VK_END = 0x23;
constexpr VirtualKey VK_HOME = 0x24;
constexpr VirtualKey VK_LEFT = 0x25;
constexpr VirtualKey VK_UP = 0x26;
constexpr VirtualKey VK_RIGHT = 0x27;
constexpr VirtualKey VK_DOWN = 0x28;
constexpr VirtualKey VK_SNAPSHOT = 0x2C;
constexpr VirtualKey VK_INSERT = 0x2D;
constexpr VirtualKey VK_DELETE = 0x2E;
// Digits '0'..'9' are 0x30..0x39 and letters 'A'..'Z' are 0x41..0x5A, as in ASCII.
constexpr VirtualKey VK_DIGIT_0 = 0x30;
constexpr VirtualKey VK_LETTER_A = 0x41;
constexpr VirtualKey VK_LWIN = 0x5B;
constexpr VirtualKey VK_RWIN = 0x5C;
constexpr VirtualKey VK_APPS = 0x5D;
constexpr VirtualKey VK_NUMPAD0 = 0x60;
constexpr VirtualKey VK_NUMPAD1 = 0x61;
constexpr VirtualKey VK_NUMPAD2 = 0x62;
constexpr VirtualKey VK_NUMPAD3 = 0x63;
constexpr VirtualKey VK_NUMPAD4 = 0x64;
constexpr VirtualKey VK_NUMPAD5 = 0x65;
constexpr VirtualKey VK_NUMPAD6 = 0x66;
constexpr VirtualKey VK_NUMPAD7 = 0x67;
constexpr VirtualKey VK_NUMPAD8 = 0x68;
constexpr VirtualKey VK_NUMPAD9 = 0x69;
constexpr VirtualKey VK_MULTIPLY = 0x6A;
constexpr VirtualKey VK_ADD = 0x6B;
constexpr VirtualKey VK_SUBTRACT = 0x6D;
constexpr VirtualKey VK_DECIMAL = 0x6E;
constexpr VirtualKey VK_DIVIDE = 0x6F;
constexpr VirtualKey VK_F1 = 0x70;  // F2..F12 follow one after another up to 0x7B
constexpr VirtualKey VK_NUMLOCK = 0x90;
constexpr VirtualKey VK_SCROLL = 0x91;
