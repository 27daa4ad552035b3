#pragma once

#include "game/core/singleton.h"

namespace game {

class CastleBuildingView;

// Keeps the level-up tip over a building that can be upgraded, in every frame in which the building is in view.
class BuildLevelUpIconUpdate : public Component {
 public:
  static inline const Box2 Viewport{Vec2(0), Vec2(1)};

  // Adds one to the node unless it has one.
  static void ShowUILevelUp(Node& obj);

  void OnCreated() override;
  void OnUpdate() override;

 private:
  Ref<CastleBuildingView> building_;
  int instance_id_ = 0;
};

// Swaps a building's renderer to the highlight shader while it exists.
class BuildingHightLight : public Component {
 public:
  // With show, takes or adds one and sets its speed; without, destroys the one there is.
  static void Show(Node& obj, bool show, float speed);
};

}  // namespace game
