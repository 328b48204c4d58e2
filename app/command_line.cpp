// Usage, version, and the one line that says other arguments are ignored.
#include "app/command_line.h"

#include <cstdio>
#include <cstring>

#ifndef PARTICLES_VERSION
#error "the build defines PARTICLES_VERSION"
#endif

namespace {

constexpr int StatusOfSuccess = 0;

constexpr const char* Usage =
    "Usage: particles [--help | --version]\n"
    "\n"
    "Opens a window with an animated cloud of 1000 glowing particles, steered from the keyboard.\n"
    "Reads its sprite \"particle.bmp\" from the current folder.\n"
    "\n"
    "Keys:\n"
    "  Escape                 quit\n"
    "  Page Up / Page Down    move the view nearer / farther\n"
    "  keypad + / keypad -    speed up / slow down the motion\n"
    "  keypad 8 / keypad 2    turn gravity upwards / downwards\n"
    "  keypad 6 / keypad 4    turn gravity to the right / left\n"
    "  keypad 5               a burst: throw every particle out of the centre again\n"
    "  Up / Down              tilt the direction new particles leave in, up / down\n"
    "  Left / Right           tilt it to the left / right\n"
    "  F1                     colour cycle on or off (new particles change colour each second)\n";

bool HasArgument(int argc, char** argv, const char* wanted) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], wanted) == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (HasArgument(argc, argv, "--help")) {
    std::fputs(Usage, stdout);
    return StatusOfSuccess;
  }
  if (HasArgument(argc, argv, "--version")) {
    std::printf("particles %s\n", PARTICLES_VERSION);
    return StatusOfSuccess;
  }
  // The program takes no arguments: a file dropped onto it, or a word typed after its name,
  // changes nothing, and is mentioned only so that a typo does not pass unseen.
  if (argc > 1) {
    std::fputs("particles: arguments ignored (it takes none but --help and --version)\n", stderr);
  }
  return std::nullopt;
}
