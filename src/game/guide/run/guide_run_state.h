#pragma once

#include <optional>

namespace game::guide {

enum class GuideRunState { Failure, Success, Running };

// An action, a step or a group: something that advances once a frame until it has a result.
class IRunAble {
 public:
  virtual ~IRunAble() = default;
  virtual GuideRunState Tick() = 0;

  // None until the first tick.
  std::optional<GuideRunState> LastStatus() const { return last_status_; }

 protected:
  // What is ended while it is still running has failed.
  void FailIfRunning() {
    if (last_status_ == GuideRunState::Running) last_status_ = GuideRunState::Failure;
  }

  std::optional<GuideRunState> last_status_;
};

}  // namespace game::guide
