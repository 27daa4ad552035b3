#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Draws closed lines on the ground.
class BezierLineRenderer : public Component {
 public:
  void SetPoistion(std::vector<std::vector<Vec3>> lines);
  void ShowOrHide(bool show);
  void OnDestroyed() override;

 private:
  std::vector<Ref<Node>> beziers_;
};

}  // namespace game
