#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Lets a template stand for a texture.
class TexturePrefab : public Component {
 public:
  Shared<Texture> TextureRes;
  FIELDS(TextureRes)
};

}  // namespace game
