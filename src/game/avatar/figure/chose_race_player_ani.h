#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

class AvatarScene;

// Plays a figure's animations in a loop: after each entry's time its trigger fires, and the next entry begins.
class ChoseRacePlayerAni : public Component {
 public:
  // Starts the loop from its first entry. The two lists go together.
  void SetData(Ref<AvatarScene> avatar, std::vector<std::string> triggers, std::vector<float> times);

  void OnUpdate() override;

 private:
  bool isStart_ = false;
  Ref<AvatarScene> player_;
  size_t loop_ = 0;
  float time_ = 0;
  std::vector<std::string> actionList_;
  std::vector<float> actionTime_;
};

}  // namespace game
