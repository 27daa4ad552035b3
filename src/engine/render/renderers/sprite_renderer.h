#pragma once

#include "engine/render/renderers/renderer.h"

namespace engine {

class Sprite;

// A picture in the world, centred on its node and seen from -Z.
class SpriteRenderer : public Renderer {
 public:
  Box3 Bounds() const override;
  Geometry BuildGeometry(const Camera& camera) override;
  Shared<Material> DefaultMaterial() const override;

  Shared<Sprite> sprite;
  float pixels_per_unit = 100;
  FIELDS_AFTER(Renderer, sprite, pixels_per_unit)

 private:
  Mat4 QuadToWorld() const;
};

}  // namespace engine
