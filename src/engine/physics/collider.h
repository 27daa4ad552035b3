// Shapes that rays can hit and that can notice each other. Nothing here moves anything.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Mesh;
struct MeshData;

struct RayHit {
  Ref<Collider> collider;
  Ref<Node> node;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// For a component on the node of a trigger, or of a collider that sets one off.
class TriggerHandler {
 public:
  virtual void OnTriggerEnter(Collider& other) {}
  // Also when the other is disabled, but not when it is destroyed.
  virtual void OnTriggerExit(Collider& other) {}

 protected:
  ~TriggerHandler() = default;
};

class Collider : public Component {
 public:
  // In the world.
  Box3 Bounds() const;
  // `point` itself if that is inside. For a mesh, the point is one of its box.
  virtual Vec3 ClosestPoint(Vec3 point) const;
  // A ray that starts inside a box or a capsule does not hit it.
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance);
  // Three points in the world for each. For a capsule, they are those of its box.
  virtual std::vector<Vec3> Triangles() const;

  void OnEnabled() override;
  void OnDisabled() override;

  // Notices the colliders that set off triggers. Rays still hit it.
  bool is_trigger = false;
  bool sets_off_triggers = false;
  FIELDS(is_trigger, sets_off_triggers)

 protected:
  struct Crossing {
    float distance;
    Vec3 normal;
  };

  virtual Box3 LocalBounds() const = 0;
  // Space is that of `ShapeMatrix`, and distances are multiples of `direction`.
  virtual std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const = 0;
  virtual Mat4 ShapeMatrix() const;
};

class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size{1};
  FIELDS_AFTER(Collider, center, size)

 private:
  Box3 LocalBounds() const override;
  std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const override;
};

// Upright, and round however its node is scaled. With a height of 0 it is a ball.
class CapsuleCollider : public Collider {
 public:
  Vec3 ClosestPoint(Vec3 point) const override;

  Vec3 center;
  float radius = 0.5f;
  // From end to end.
  float height = 2;
  FIELDS_AFTER(Collider, center, radius, height)

 private:
  Box3 LocalBounds() const override;
  std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const override;
  Mat4 ShapeMatrix() const override;
  float WorldRadius() const;
  // Half the distance between the middles of its two ends.
  float WorldReach() const;
};

// Its triangles are hit from both sides.
class MeshCollider : public Collider {
 public:
  std::vector<Vec3> Triangles() const override;

  // None stands for the one that its node draws.
  Shared<Mesh> mesh;
  FIELDS_AFTER(Collider, mesh)

 private:
  Box3 LocalBounds() const override;
  std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const override;
  // None if there is none or it is faulty.
  const Mesh* UsableMesh() const;
  void MeasureBatches(const MeshData& data) const;

  mutable Shared<Mesh> measured_;
  mutable uint64_t measured_version_ = 0;
  mutable bool is_usable_ = false;
  // The bounds of each run of triangles, by which a ray passes over most of them.
  mutable std::vector<Box3> batches_;
};

}  // namespace engine
