// The command line: the program takes no options of its own beyond --help and --version, and
// none of them changes what it does.
#pragma once

#include <optional>

// Answers --help (usage and keys on standard output) or --version, wherever it stands among the
// arguments; any other argument is ignored, with one line on standard error that says so.
// Returns the status to exit with, or nothing when the program should start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
