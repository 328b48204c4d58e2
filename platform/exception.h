// The platform layer's exception: raised by its services when they cannot do what was asked (a
// bitmap that will not load, a display that cannot be opened). Carries a message for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
