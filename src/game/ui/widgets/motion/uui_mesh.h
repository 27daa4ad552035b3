#pragma once

#include <functional>

#include "engine/scene/coroutine.h"
#include "game/ui/ext/nodes.h"

namespace game {

// Draws a 3-D mesh inside the interface, sized by its rectangle, with small moves, fades and scalings.
class UUIMesh : public Graphic {
 public:
  static constexpr std::string_view kShader = "Game/UIMesh";

  // A new child "Mesh" of the node, in place of one it had. The light is not used.
  static Ref<UUIMesh> Create(AnyNode parent, Shared<Mesh> mesh, Shared<Texture> texture, Vec3 light = Vec3(0));

  void ScaleTo(Vec3 scale, float seconds, std::function<void()> callback = {});
  void MoveAndFadeTo(Vec3 offset, Color color, float seconds, std::function<void()> callback = {});
  void MoveAndScaleTo(Vec3 offset, Vec3 scale, float seconds, std::function<void()> callback = {});

  void OnCreated() override;
  Shared<Texture> FillMesh(MeshData& mesh) override;

  Shared<Mesh> _mesh;
  Vec3 rotation{0};
  Shared<Texture> overrideSprite;
  Vec3 translate{0};

 private:
  struct Goal {
    std::optional<Vec3> offset;
    std::optional<Vec3> scale;
    std::optional<Color> color;
  };
  static Coroutine Animate(Ref<UUIMesh> graphic, Goal goal, float seconds, std::function<void()> callback);
};

}  // namespace game
