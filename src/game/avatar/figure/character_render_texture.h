#pragma once

#include "engine/render/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// Draws one model into a texture of its own, on a stage far from the scene.
class CharacterRenderTexture : public Component {
 public:
  // Where the camera stands and looks, above the model's feet: at its face.
  static constexpr Vec3 cameraLocalRotation{4, -180, 0};
  static constexpr Vec3 cameraLocalPosition{0, 0.7f, 0};

  // Takes the model over. The camera stands `distance` along `forward` from it.
  static Ref<CharacterRenderTexture> Create(Node& look_at, Vec3 forward, float distance, int width, int height);
  // Destroys the texture, the stage and the model.
  void Release();

  Shared<RenderTexture> texture;
  Ref<Camera> rtCamera;
};

}  // namespace game
