// Preloaded into the real program by the soak run and the end-to-end tests, to see what it asks
// of OpenGL without changing it. Every call is forwarded to the real library.
//  - Counts the strips drawn, one per particle, so 1000 per pass once the pool is seeded: each
//    glBegin (a strip OpenGL's immediate mode draws) and each six indices of a glDrawElements of
//    triangles (a four-vertex strip the batching layer drew as its two triangles). Prints the
//    total when the process ends: "strips drawn: N".
//  - When PARTICLES_PRESENTED_FILE names a file, rewrites it at every presented frame with the
//    count of strips so far: a test reads how many particles were drawn up to the last present.
//  - Prints every viewport: "viewport X Y WIDTH HEIGHT".
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<unsigned long long> strips{0};

struct ReportAtExit {
  ~ReportAtExit() { std::fprintf(stderr, "strips drawn: %llu\n", strips.load()); }
} report;

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void RecordPresented() {
  static const char* path = std::getenv("PARTICLES_PRESENTED_FILE");
  if (path == nullptr) return;
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%llu\n", strips.load());
  // Written to a new file that replaces the old one, so a reader never sees half a number.
  const std::string temporary = std::string(path) + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool written = ::write(fd, text, length) == length;
  ::close(fd);
  if (written) std::rename(temporary.c_str(), path);
}

}  // namespace

extern "C" void glBegin(unsigned int mode) {
  static const auto real = Real<void (*)(unsigned int)>("glBegin");
  ++strips;
  real(mode);
}

constexpr unsigned int Triangles = 0x0004;  // GL_TRIANGLES
constexpr int IndicesOfAStrip = 6;

extern "C" void glDrawElements(unsigned int mode, int count, unsigned int type,
                               const void* indices) {
  static const auto real =
      Real<void (*)(unsigned int, int, unsigned int, const void*)>("glDrawElements");
  if (mode == Triangles) strips += count / IndicesOfAStrip;
  real(mode, count, type, indices);
}

extern "C" void glViewport(int x, int y, int width, int height) {
  static const auto real = Real<void (*)(int, int, int, int)>("glViewport");
  std::fprintf(stderr, "viewport %d %d %d %d\n", x, y, width, height);
  real(x, y, width, height);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  RecordPresented();
}
