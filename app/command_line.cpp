// Usage, version and the refusal of unknown arguments.
#include "app/command_line.h"

#include <cstdio>
#include <cstring>

#ifndef PARTICLES_VERSION
#error "the build defines PARTICLES_VERSION"
#endif

namespace {

constexpr int StatusOfSuccess = 0;
constexpr int StatusOfBadUsage = 2;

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

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(Usage, stdout);
    return StatusOfSuccess;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("particles %s\n", PARTICLES_VERSION);
    return StatusOfSuccess;
  }
  std::fprintf(stderr, "particles: unknown argument '%s'\n%s", argv[1], Usage);
  return StatusOfBadUsage;
}
