// The leak check at exit, with the sanitizers' options of the tests, where a loaded library's
// thread-local block lies 16 bytes past a page, as LLVM's (loaded with Mesa's driver) can in the
// program: GCC 12's runtime, watching __tls_get_addr, would take it for one with glibc 2.19's
// header and its tracer would die scanning from an address it read in the allocator's chunk
// header. Exit status 0: the check ran through; 1 with "Tracer caught signal": it did not.
// Usage: thread_local_leak_check LIBRARY
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uintptr_t PageSize = 4096;
// The sanitizers' allocator hands out blocks of 17 to 32 bytes one after another, 48 bytes apart.
constexpr std::size_t BlockSize = 32;
constexpr std::uintptr_t BlockSpacing = 48;
// Where glibc 2.19 put its thread-local blocks, after a header of 16 bytes at a page's start.
constexpr std::uintptr_t Glibc219Offset = 16;

std::uintptr_t PageOffset(const void* address) {
  return reinterpret_cast<std::uintptr_t>(address) % PageSize;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: thread_local_leak_check LIBRARY\n");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  auto block = reinterpret_cast<char* (*)()>(dlsym(library, "ThreadLocalBlock"));
  if (!block) {
    std::fprintf(stderr, "%s has no ThreadLocalBlock: %s\n", argv[1], dlerror());
    return 2;
  }
  // Blocks of the thread-local block's size, until the next one falls 16 bytes past a page.
  std::vector<void*> taken;
  taken.reserve(PageSize);  // no allocation of the vector's own among them
  do {
    taken.push_back(std::malloc(BlockSize));
  } while (PageOffset(taken.back()) != PageSize + Glibc219Offset - BlockSpacing);
  const char* placed = block();
  for (void* each : taken) std::free(each);
  if (PageOffset(placed) != Glibc219Offset) {
    std::fprintf(
        stderr, "the thread-local block is %zu bytes past a page, not %zu: nothing tested\n",
        static_cast<std::size_t>(PageOffset(placed)), static_cast<std::size_t>(Glibc219Offset));
    return 2;
  }
  return 0;
}
