// The command line: the program takes no options of its own beyond --help and --version, and
// none of them changes what it does.
#pragma once

#include <optional>

// Answers --help (usage and keys on standard output) and --version; refuses anything else with
// the usage on standard error. Returns the status to exit with, or nothing when the program
// should start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
