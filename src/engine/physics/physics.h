#pragma once

#include <limits>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

// Questions to all running colliders, as they stand at this moment.
class Physics {
 public:
  static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

  static std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kAnyDistance, LayerMask layers = {});
  // One hit for each collider, the nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float max_distance = kAnyDistance, LayerMask layers = {});

 private:
  friend class Collider;
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
};

}  // namespace engine
