// Small pieces that hand the screen to shaders and pictures.
#pragma once

#include "engine/platform/picture.h"
#include "game/ui/ext/nodes.h"

namespace game {

// Gives the material of the raw image on its node the safe area of the screen, as "_Rect", whenever it changes.
class GetSafeArea : public Component {
 public:
  void OnUpdate() override;

 private:
  Box2 last_safe_area_{};
};

struct TextureExtend {
  // Every pixel of the picture.
  static void SetColor(Picture& texture, Color color);
};

}  // namespace game
