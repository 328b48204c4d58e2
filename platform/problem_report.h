// One line on standard error for a problem the user should be able to look up afterwards, beside
// the box that tells them something failed: "particles: what went wrong".
// Left out: a log file, levels, the system log.
#pragma once

#include <string>

namespace platform {

void ReportProblem(const std::string& what);

}  // namespace platform
