// Shows a 3-D object inside the interface: a camera of its own copies a given camera's view of the object into a
// texture that a raw image shows.
#pragma once

#include "game/core/global_layer.h"
#include "game/ui/ext/nodes.h"

namespace game {

class UIRenderTextureHelper {
 public:
  static constexpr int RenderTextureSize = 1024;
  static constexpr int renderLayer = GlobalLayer::UI3DTo2DLayer;

  // Changes nothing when any of the three is none.
  static void Init(Ref<Camera> camera, Ref<RawImage> targetRawImage, Ref<Node> target);
  // Switches the camera off and forgets the three.
  static void ClearAllTarget();
  // Also ends the camera and the texture, which the next `Init` makes again.
  static void Destroy();

  static Ref<Camera> BufferCamera();
  static Shared<RenderTexture> Texture();
};

}  // namespace game
