// A fresh temporary folder made the current directory for one test, where the test writes its
// own "particle.bmp" (or leaves it out); the previous directory comes back afterwards.
#pragma once

#include <string>

namespace testing_support {

class SpriteFolder {
 public:
  SpriteFolder();
  ~SpriteFolder();
  SpriteFolder(const SpriteFolder&) = delete;
  SpriteFolder& operator=(const SpriteFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string previous_;
  std::string path_;
};

}  // namespace testing_support
