#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game::test_pvp {

// A fire ball that flies to a point above its target and is gone when it gets there. It does nothing to the target.
class Bullet : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Node> target;
  float speed = 2;
  FIELDS(speed)

 private:
  Vec3 old_pos_{};
};

}  // namespace game::test_pvp
