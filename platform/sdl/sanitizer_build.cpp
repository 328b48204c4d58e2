// Only in the sanitizer build's programs: what lets a run by hand end as the tests' runs do, with
// status 0 at a clean close. The leak check's suppressions (tests/lsan.supp, each with its
// reason) and the sanitizers' options are the program's defaults, so that nothing need be set to
// run it; Mesa's driver and EGL, which the program loads through SDL and unloads with its
// display, stay loaded to the end, where the leak check then finds what they keep still reachable
// (unloaded, their memory would be leaks in no library a suppression can name).
#include <dlfcn.h>

#include <cstdio>
#include <initializer_list>

#ifndef PARTICLES_LSAN_SUPPRESSIONS
#error "the build names the suppressions file and Mesa's libraries"
#endif

extern "C" const char* __lsan_default_options() {
  return "suppressions=" PARTICLES_LSAN_SUPPRESSIONS
         ":print_suppressions=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

namespace {

struct MesaKeptLoaded {
  MesaKeptLoaded() {
    for (const char* library : {PARTICLES_MESA_DRIVER, PARTICLES_MESA_EGL}) {
      if (dlopen(library, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE) == nullptr) {
        std::fprintf(stderr, "particles: the sanitizer build cannot keep %s loaded: %s\n", library,
                     dlerror());
      }
    }
  }
} mesaKeptLoaded;

}  // namespace
