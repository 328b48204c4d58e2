// The sprite names a Windows file system can hold that are no readable file.
#include <windows.h>

#include <filesystem>

#include "graphics/particle_texture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hostile_file.h"

namespace testing_support {
namespace {

// Held open by the test with no sharing allowed: another program writing it, as the loader sees.
HANDLE lockedFile = INVALID_HANDLE_VALUE;

void HoldLocked() {
  WriteFile(ParticleImageFile, EncodeBmp(TrueColorBmp(64, 64, [](int, int) { return 0u; })));
  lockedFile = CreateFileA(ParticleImageFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

void Unlock() {
  CloseHandle(lockedFile);
  lockedFile = INVALID_HANDLE_VALUE;
}

}  // namespace

std::vector<HostileFile> FileKindCases() {
  return {
      {"missing", [] {}, "cannot open it: "},
      {"a directory", [] { std::filesystem::create_directory(ParticleImageFile); },
       "not a regular file"},
      {"held by another program", HoldLocked, "cannot open it: ", Unlock},
  };
}

}  // namespace testing_support
