#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

// Now and then has an idle model do something else: graze, stretch, look round.
class IdleRandomController : public Component {
 public:
  FIELDS(IdleTriggers, TimeRandom, RandomRate)

  void OnStart() override;
  void OnUpdate() override;

  std::vector<std::string> IdleTriggers;
  // Seconds from one draw to the next.
  float TimeRandom = 4;
  // The chance that a draw plays nothing.
  float RandomRate = 0.5f;

 private:
  void Draw();

  double start_timer_ = 0;
  std::optional<std::vector<Ref<Animator>>> animators_;
};

}  // namespace game
