#pragma once

#include <functional>

namespace game {

// Counts users, and reports when the first comes and the last goes.
class CountRef {
 public:
  explicit CountRef(std::function<void(bool)> on_state_change) : on_state_change_(std::move(on_state_change)) {}

  void Inc() {
    if (count_++ == 0) on_state_change_(true);
  }
  void Dec() {
    if (count_ > 0 && --count_ == 0) on_state_change_(false);
  }

 private:
  int count_ = 0;
  std::function<void(bool)> on_state_change_;
};

}  // namespace game
