// Temporary working folders for the sprite tests.
#include "tests/support/sprite_folder.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace testing_support {

SpriteFolder::SpriteFolder() : previous_(std::filesystem::current_path().string()) {
  std::random_device seed;
  std::mt19937 random(seed());
  // A name no one else holds: create_directory refuses one that exists.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const auto candidate =
        std::filesystem::temp_directory_path() / ("particles-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) path_ = candidate.string();
  }
  if (path_.empty()) throw std::runtime_error("cannot make a temp folder");
  std::filesystem::current_path(path_);
}

SpriteFolder::~SpriteFolder() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
