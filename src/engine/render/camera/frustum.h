#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace engine {

// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& view_projection) {
    const Mat4 rows = glm::transpose(view_projection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  // May be true for a box that lies just off a corner.
  bool Touches(const Box3& box) const { return ReachesInside(planes_, box); }
  // The same without the near and far planes.
  bool TouchesAtAnyDepth(const Box3& box) const { return ReachesInside(std::span(planes_).first<4>(), box); }
  // Left, right, bottom, top, near and far; a point is inside where dot(plane.xyz, point) + plane.w >= 0.
  const std::array<Vec4, 6>& Planes() const { return planes_; }

 private:
  static bool ReachesInside(std::span<const Vec4> planes, const Box3& box) {
    for (const Vec4& plane : planes) {
      const float farthest_inside = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                                    plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                                    plane.z * (plane.z > 0 ? box.max.z : box.min.z);
      if (farthest_inside + plane.w < 0) return false;
    }
    return true;
  }

  std::array<Vec4, 6> planes_;
};

}  // namespace engine
