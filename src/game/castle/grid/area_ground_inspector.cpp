/*
 * Measures a set of box colliders once, on creation, and from then on answers from the stored
 * boxes. A position gets its closest point, a ray its nearest hit. Both questions look only at the
 * boxes that SelectedAreas yields: all of them, or the single one chosen by BoundToInnerArea.
 */
#include "game/castle/grid/area_ground_inspector.h"

#include "engine/scene/component_type.h"

namespace game {
namespace {

constexpr float kNearAnArea = 10;

// 0 for a ray that starts inside.
std::optional<float> DistanceToBox(const Ray& ray, const Box3& box) {
  // Each axis narrows the stretch of the ray that is inside the box. Along x, a box from 2 to 4
  // and a ray from 0 with direction 1 give enter 2 and leave 4. A box behind the ray ends with
  // leave below 0, and so below enter.
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    const float to_min = box.min[axis] - ray.origin[axis], to_max = box.max[axis] - ray.origin[axis];
    const float pace = ray.direction[axis];
    // A ray parallel to these two faces would divide by zero. It misses unless its origin lies
    // between them.
    if (pace == 0) {
      if (to_min > 0 || to_max < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(to_min / pace, to_max / pace));
    leave = std::min(leave, std::max(to_min / pace, to_max / pace));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(AreaGroundInspector);

Vec3 ClosestPointOfBoxes(std::span<const Box3> boxes, Vec3 point) {
  Vec3 closest = point;
  float best = std::numeric_limits<float>::infinity();
  for (const Box3& box : boxes) {
    const Vec3 candidate = box.ClosestPoint(point);
    if (const float distance = glm::distance(candidate, point); distance < best) {
      best = distance;
      closest = candidate;
    }
  }
  return closest;
}

void AreaGroundInspector::OnCreated() {
  for (const Ref<BoxCollider>& collider : colliders) {
    if (!collider) continue;
    bounds_.push_back(collider->Bounds());
    collider->SetEnabled(false);
  }
}

void AreaGroundInspector::BoundToInnerArea(int id) {
  // An id past the end keeps the former choice; a negative one selects all boxes.
  if (id < std::ssize(bounds_)) bound_id_ = id;
}

std::span<const Box3> AreaGroundInspector::SelectedAreas() const {
  return bound_id_ < 0 ? std::span(bounds_) : std::span(bounds_).subspan(bound_id_, 1);
}

bool AreaGroundInspector::ClosedPoint(Vec3 pos, Vec3& closed) const {
  closed = ClosestPointOfBoxes(SelectedAreas(), pos);
  // Without boxes the closest point is `pos` itself, at distance 0, so emptiness needs its own
  // test.
  return !bounds_.empty() && glm::distance(closed, pos) < kNearAnArea;
}

bool AreaGroundInspector::IntersectRay(const Ray& ray, float& distance) const {
  distance = kMissDistance;
  bool is_hit = false;
  for (const Box3& box : SelectedAreas()) {
    const std::optional<float> hit = DistanceToBox(ray, box);
    if (!hit) continue;
    is_hit = true;
    distance = std::min(distance, *hit);
  }
  return is_hit;
}

}  // namespace game
