// Problem lines, prefixed with the application's title as command-line tools do.
#include "platform/problem_report.h"

#include <cstdio>

#include "platform/message_box.h"

namespace platform {

void ReportProblem(const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", ApplicationTitle().c_str(), what.c_str());
}

}  // namespace platform
