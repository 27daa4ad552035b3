#pragma once

#include "game/core/prelude.h"

namespace game::sim {

// The handle of something that a view has started for a behaviour tree, which polls it. Copies share one outcome.
class RequestAsync {
 public:
  bool IsRequesting() const { return outcome_->is_requesting; }
  bool Success() const { return outcome_->success; }

  RequestAsync Complete(bool success) const {
    *outcome_ = {.is_requesting = false, .success = success};
    return *this;
  }

 private:
  struct Outcome {
    bool is_requesting = true;
    bool success = false;
  };
  Shared<Outcome> outcome_ = MakeShared<Outcome>();
};

}  // namespace game::sim
