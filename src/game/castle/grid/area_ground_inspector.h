#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "game/core/prelude.h"

namespace game {

// The point of those boxes that is nearest to `point`; `point` itself if there are none.
Vec3 ClosestPointOfBoxes(std::span<const Box3> boxes, Vec3 point);

// The boxes within which the camera may look. Their colliders only serve to measure them.
class AreaGroundInspector : public Component {
 public:
  static constexpr float kMissDistance = 9999;

  // From then on only that box counts.
  void BoundToInnerArea(int id);
  void ResetBounds() { bound_id_ = kAllAreas; }

  // True if `pos` is near a box, or in one.
  bool ClosedPoint(Vec3 pos, Vec3& closed) const;
  bool IntersectRay(const Ray& ray, float& distance) const;

  void OnCreated() override;

  std::vector<Ref<BoxCollider>> colliders;
  FIELDS(colliders)

 private:
  static constexpr int kAllAreas = -1;

  std::span<const Box3> SelectedAreas() const;

  std::vector<Box3> bounds_;
  int bound_id_ = kAllAreas;
};

}  // namespace game
