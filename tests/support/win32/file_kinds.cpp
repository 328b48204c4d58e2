// The sprite names a Windows file system can hold that are no readable file, and the ways other
// programs hold the sprite open that still let it be read.
#include <windows.h>

#include <filesystem>

#include "graphics/particle_texture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/hostile_file.h"

namespace testing_support {
namespace {

// Held open by the test as another program would hold it; one at a time.
HANDLE lockedFile = INVALID_HANDLE_VALUE;

void HoldLocked() {
  WriteFile(ParticleImageFile, EncodeBmp(TrueColorBmp(64, 64, [](int, int) { return 0u; })));
  lockedFile = CreateFileA(ParticleImageFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

// Opened with `access`, letting others only read, as an editor or a viewer does.
std::function<void()> HoldFor(DWORD access) {
  return [access] {
    lockedFile = CreateFileA(ParticleImageFile, access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  };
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
      {"held by another program that shares it with nobody", HoldLocked,
       "cannot open it: ", Unlock},
  };
}

std::vector<HeldFile> FileHoldCases() {
  return {
      {"reading", HoldFor(GENERIC_READ), Unlock},
      {"writing", HoldFor(GENERIC_WRITE), Unlock},
      {"deletion", HoldFor(DELETE), Unlock},
  };
}

}  // namespace testing_support
