#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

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

// Swaps a building's renderers to the highlight shader while it exists.
class BuildingHightLight : public Component {
 public:
  static constexpr std::string_view kShader = "Game/HightLight";

  // With show, takes or adds one and sets its speed; without, destroys the one there is.
  static void Show(Node& obj, bool show, float speed);
  // How fast the glow swells and fades.
  void SetSpeed(float speed);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Worn {
    Ref<Renderer> renderer;
    std::vector<Shared<Material>> materials;
  };

  // What each renderer wore before; it wears copies with the highlight shader meanwhile.
  std::vector<Worn> last_;
  float speed_ = 1;
};

}  // namespace game
