#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game::test_pvp {

class CharController;

// Turns clicks into orders for the fighter it sits on: a click on the ground runs there, one on an enemy attacks it.
class Player : public Component {
 public:
  static constexpr float kReach = 1000;

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CharController> cc_;
};

}  // namespace game::test_pvp
