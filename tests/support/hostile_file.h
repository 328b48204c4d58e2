// A sprite file the loader must refuse: how to make it in the current folder, and the reason it
// must give. The cases that depend on the file system's own kinds of file (pipes, links,
// permissions) come from the system's own table, as do the ways other programs hold a file open
// that the loader must read through.
#pragma once

#include <functional>
#include <vector>

namespace testing_support {

struct HostileFile {
  const char* name;
  std::function<void()> make;
  const char* reason;                  // part of the one line the loader writes
  std::function<void()> release = {};  // what `make` holds beyond the file, given back after
};

// What this system's file system can put under the sprite's name and must be refused.
std::vector<HostileFile> FileKindCases();

// A way another program can hold the sprite open while the loader reads it, which must not stop
// the loader: taking the file (already written) and giving it back.
struct HeldFile {
  const char* way;
  std::function<void()> hold;
  std::function<void()> release;
};

// The ways this system's programs hold files open.
std::vector<HeldFile> FileHoldCases();

}  // namespace testing_support
