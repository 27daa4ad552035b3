#pragma once

namespace game {

// Something that the main screen updates in every frame.
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void OnUpdate(float elapsed_seconds) = 0;
};

}  // namespace game
