// Usage, version, and the one line that says other arguments are ignored.
#include "app/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/key_table.h"
#include "common/exit_status.h"

#ifndef PARTICLES_VERSION
#error "the build defines PARTICLES_VERSION"
#endif

namespace {

constexpr const char* Usage =
    "Usage: particles [--help | --version]\n"
    "\n"
    "Opens a window with an animated cloud of 1000 glowing particles, steered from the keyboard.\n"
    "Reads its sprite \"particle.bmp\" from the current folder.\n"
    "\n"
    "Keys:\n";

// Wide enough for the longest key names, as the keys column of --help.
constexpr int KeyNamesWidth = 22;

void PrintUsage() {
  std::fputs(Usage, stdout);
  for (const KeyHelp& key : KeyTable)
    std::printf("  %-*s %s\n", KeyNamesWidth, key.keys, key.action);
}

// The status of an answer printed on standard output: one that did not reach it (a full disk, a
// closed pipe) is a failure, said on standard error, since the output itself cannot say so.
int StatusOfAnswer() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return StatusOfSuccess;
  std::fprintf(stderr, "particles: cannot write to standard output: %s\n", std::strerror(errno));
  return StatusOfFailure;
}

bool HasArgument(int argc, char** argv, const char* wanted) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], wanted) == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (HasArgument(argc, argv, "--help")) {
    PrintUsage();
    return StatusOfAnswer();
  }
  if (HasArgument(argc, argv, "--version")) {
    std::printf("particles %s\n", PARTICLES_VERSION);
    return StatusOfAnswer();
  }
  // The program takes no arguments: a file dropped onto it, or a word typed after its name,
  // changes nothing, and is mentioned only so that a typo does not pass unseen.
  if (argc > 1) {
    std::fputs("particles: arguments ignored (it takes none but --help and --version)\n", stderr);
  }
  return std::nullopt;
}
