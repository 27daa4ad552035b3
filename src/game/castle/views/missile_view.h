#pragma once

#include "game/castle/views/visable_element_view.h"

namespace game {

// Sits on a projectile's model.
class MissileInspector : public Component {
 public:
};

// A projectile.
class MissileView : public VisableElementView, public virtual sim::IMissileView {
 public:
  void SetTarget(Ref<Node> target, float speed);
  Ref<MissileInspector> missile;
};

}  // namespace game
