#pragma once

#include <optional>

#include "engine/render/painter.h"

namespace engine {

class Camera;
class Light;

// The sun's view of what one camera sees.
class ShadowMap {
 public:
  // None if the camera sees nothing of `receivers` within the shadow distance.
  static std::optional<ShadowMap> Fit(const Camera& camera, const Light& sun, const Box3& receivers,
                                      const Box3& casters);

  // Clears the map, for the casters to be drawn into, and hands it to the shaders.
  Painter Begin() const;

 private:
  Viewpoint viewpoint_;
  float texel_size_ = 0;
  float strength_ = 0;
};

}  // namespace engine
