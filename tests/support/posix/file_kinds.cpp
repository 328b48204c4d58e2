// The sprite names a POSIX file system can hold that are no readable regular file, and the ways
// other programs hold the sprite open (none of which locks it).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "graphics/particle_texture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hostile_file.h"

namespace testing_support {
namespace {

int heldFile = -1;

std::function<void()> HoldFor(int access) {
  return [access] { heldFile = ::open(ParticleImageFile, access); };
}

void Release() {
  ::close(heldFile);
  heldFile = -1;
}

}  // namespace

std::vector<HostileFile> FileKindCases() {
  std::vector<HostileFile> cases = {
      {"missing", [] {}, "cannot open it: No such file or directory"},
      {"a directory", [] { std::filesystem::create_directory(ParticleImageFile); },
       "not a regular file"},
      {"a symbolic link loop",
       [] { std::filesystem::create_symlink(ParticleImageFile, ParticleImageFile); },
       "cannot open it: Too many levels of symbolic links"},
      {"a named pipe", [] { ::mkfifo(ParticleImageFile, 0600); }, "not a regular file"},
  };
  // File permissions do not stop root from reading.
  if (::geteuid() != 0) {
    cases.push_back({"unreadable",
                     [] {
                       WriteFile(ParticleImageFile,
                                 EncodeBmp(TrueColorBmp(64, 64, [](int, int) { return 0u; })));
                       ::chmod(ParticleImageFile, 0);
                     },
                     "cannot open it: Permission denied"});
  }
  return cases;
}

std::vector<HeldFile> FileHoldCases() {
  return {{"reading", HoldFor(O_RDONLY), Release}, {"writing", HoldFor(O_WRONLY), Release}};
}

}  // namespace testing_support
