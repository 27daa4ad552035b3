#pragma once

#include <array>
#include <cmath>
#include <limits>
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
    const Mat4 to_world = glm::inverse(view_projection);
    for (int i = 0; i < 8; ++i) {
      const Vec4 corner = to_world * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
      const Vec3 place = Vec3(corner) / corner.w;
      reach_ = i == 0 ? Box3{place, place} : reach_.Including(place);
    }
    const auto is_finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    if (!is_finite(reach_.min) || !is_finite(reach_.max)) reach_ = kEverywhere;
  }

  // May be true for a box that lies just off an edge, but not for one that lies past a corner of the space, where no
  // plane has it wholly outside: there the box of the space's corners tells them apart.
  bool Touches(const Box3& box) const { return ReachesInside(planes_, box) && box.Overlaps(reach_); }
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

  static constexpr float kFar = std::numeric_limits<float>::max();
  static constexpr Box3 kEverywhere{Vec3(-kFar), Vec3(kFar)};

  std::array<Vec4, 6> planes_;
  Box3 reach_;  // round the corners of the space
};

}  // namespace engine
