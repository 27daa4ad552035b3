/*
 * Projects the eight corners of a box into a camera's view and encloses them.
 */
#include "engine/render/camera/seen_box.h"

#include <limits>

#include "engine/render/camera/camera.h"

namespace engine {

std::optional<Box2> ViewportBoxOf(const Camera& camera, const Box3& box) {
  Box2 seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits pick max over min for each axis: corner 5 is max x, min y, max z.
    const Vec3 at = camera.WorldToViewport(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    if (at.z <= 0) return std::nullopt;
    seen = {glm::min(seen.min, Vec2(at)), glm::max(seen.max, Vec2(at))};
  }
  return seen;
}

}  // namespace engine
