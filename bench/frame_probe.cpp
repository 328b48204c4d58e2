// Preloaded (LD_PRELOAD) into a program under measurement, the program's or a peer's alike: it
// watches SDL_GL_SwapWindow and counts the process's calls of malloc and free, its own work
// counting none. It writes to standard error:
//   "first frame presented at N"   at the first swap, N the wall clock in nanoseconds;
//   "lit pixels L of P"            of the frame swapped FRAME_PROBE_LIT_FRAME (default 100):
//                                  pixels with any channel above 24 of 255, read from the back
//                                  buffer before the swap;
//   "measured: frames F wall_ns W cpu_ns C mallocs M frees X"
//                                  over FRAME_PROBE_MEASURE_S seconds (default 3) that start
//                                  FRAME_PROBE_WARM_UP_S seconds (default 2) after the first
//                                  frame and after the lit frame; C is the whole process's CPU.
#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long> mallocs{0};
std::atomic<long> frees{0};

void CountAllocation() { mallocs.fetch_add(1, std::memory_order_relaxed); }

long long Nanoseconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double Setting(const char* name, double otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atof(value) : otherwise;
}

constexpr int LitThreshold = 24;

void ReportLitPixels(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  const long pixels = static_cast<long>(width) * height;
  auto* rgba = static_cast<unsigned char*>(__libc_malloc(pixels * 4));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  long lit = 0;
  for (long i = 0; i < pixels; ++i) {
    const unsigned char* p = rgba + i * 4;
    if (p[0] > LitThreshold || p[1] > LitThreshold || p[2] > LitThreshold) ++lit;
  }
  __libc_free(rgba);
  std::fprintf(stderr, "lit pixels %ld of %ld\n", lit, pixels);
}

struct Mark {
  long frames;
  long long wall, cpu;
  long mallocs, frees;
};

Mark Now(long frames) {
  return {frames, Nanoseconds(CLOCK_MONOTONIC), Nanoseconds(CLOCK_PROCESS_CPUTIME_ID),
          mallocs.load(), frees.load()};
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  CountAllocation();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  CountAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* memory, size_t size) {
  CountAllocation();
  return __libc_realloc(memory, size);
}
void* memalign(size_t alignment, size_t size) {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** memory, size_t alignment, size_t size) {
  *memory = memalign(alignment, size);
  return *memory != nullptr ? 0 : ENOMEM;
}
void free(void* memory) {
  if (memory != nullptr) frees.fetch_add(1, std::memory_order_relaxed);
  __libc_free(memory);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  using SwapFunction = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static const long litFrame = static_cast<long>(Setting("FRAME_PROBE_LIT_FRAME", 100));
  static const long long warmUp = static_cast<long long>(Setting("FRAME_PROBE_WARM_UP_S", 2) * 1e9);
  static const long long measure =
      static_cast<long long>(Setting("FRAME_PROBE_MEASURE_S", 3) * 1e9);
  static long frames = 0;
  static long long firstFrame = 0;
  static Mark start{-1, 0, 0, 0, 0};
  static bool measured = false;

  ++frames;
  if (frames == litFrame) ReportLitPixels(window);
  real(window);
  if (frames == 1) {
    firstFrame = Nanoseconds(CLOCK_MONOTONIC);
    std::fprintf(stderr, "first frame presented at %lld\n", Nanoseconds(CLOCK_REALTIME));
  }
  if (measured) return;
  const Mark now = Now(frames);
  if (start.frames < 0) {
    if (frames > litFrame && now.wall - firstFrame >= warmUp) start = now;
    return;
  }
  if (now.wall - start.wall < measure) return;
  measured = true;
  std::fprintf(stderr, "measured: frames %ld wall_ns %lld cpu_ns %lld mallocs %ld frees %ld\n",
               now.frames - start.frames, now.wall - start.wall, now.cpu - start.cpu,
               now.mallocs - start.mallocs, now.frees - start.frees);
}

}  // extern "C"
