#pragma once

#include <stdexcept>

namespace game {

// Misuse of the foundation: the module registry, the pools, the text and path utilities.
class FrameworkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
