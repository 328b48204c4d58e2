// A preloaded counter for the soak run: counts the program's glBegin calls (one per particle
// drawn, so 1000 per frame pass once the pool is seeded), forwards each to the real OpenGL, and
// prints the total when the process ends.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>

using BeginFunction = void (*)(unsigned int);

namespace {

std::atomic<unsigned long long> begins{0};

struct ReportAtExit {
  ~ReportAtExit() { std::fprintf(stderr, "glBegin calls: %llu\n", begins.load()); }
} report;

}  // namespace

extern "C" void glBegin(unsigned int mode) {
  static const auto real = reinterpret_cast<BeginFunction>(dlsym(RTLD_NEXT, "glBegin"));
  ++begins;
  real(mode);
}
