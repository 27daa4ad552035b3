#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// On a camera: lets it see through what stands between it and its target.
class XrayCamera : public Component {
 public:
  void OnUpdate() override;
  void OnDisabled() override { RestoreAllBut({}); }

  Ref<Node> tar;

 private:
  struct RendererRevert {
    Ref<Renderer> render;
    std::vector<Shared<Material>> materials;
  };

  std::vector<Ref<Renderer>> FindInTheWay() const;
  void SeeThrough(Renderer& renderer);
  void RestoreAllBut(const std::vector<Ref<Renderer>>& kept);

  std::vector<RendererRevert> renders_;
};

}  // namespace game
