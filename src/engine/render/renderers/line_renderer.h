#pragma once

#include "engine/render/renderers/renderer.h"

namespace engine {

// A band through points.
class LineRenderer : public Renderer {
 public:
  Box3 Bounds() const override;
  Geometry BuildGeometry(const Camera& camera) override;
  Shared<Material> DefaultMaterial() const override;

  std::vector<Vec3> points;
  // In the world's units.
  float width = 0.1f;
  bool world_space = true;
  bool loop = false;
  // Otherwise it faces along the node's Z.
  bool face_camera = true;
  // The texture repeats once a unit; otherwise it is stretched over the whole line.
  bool tile = false;
  FIELDS_AFTER(Renderer, points, width, world_space, loop, face_camera, tile)

 private:
  std::vector<Vec3> WorldPoints() const;

  Mesh band_;
};

}  // namespace engine
