/*
 * Answers ray casts, closest points and triangle lists for boxes, capsules and meshes.
 * Collider::Raycast takes the ray into the shape's own space, lets the shape's Cross find the
 * first crossing there, and brings the normal back to the world. ShapeMatrix defines that space,
 * and LocalBounds and Cross must agree with it. A mesh collider also remembers which mesh and
 * version it has checked, and boxes around batches of its triangles, to pass over most of them
 * quickly.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// A multiple of 3, so that no triangle is split between two batches.
constexpr size_t kIndicesPerBatch = 3 * 64;

// The stretch of a line that lies inside a box.
struct Passage {
  float enter = -Physics::kAnyDistance, leave = Physics::kAnyDistance;
  int enter_axis = 0;
};

// Cuts the line down to its stretch between each pair of opposite sides. Sides at 2 and 4 on x
// with a speed of 1 give 2 to 4; sides at -1 and 1 on y with a speed of 0.25 give -4 to 4;
// together that is 2 to 4, entered along x.
std::optional<Passage> PassThrough(const Box3& box, Vec3 origin, Vec3 direction) {
  Passage passage;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - origin[axis], high = box.max[axis] - origin[axis], speed = direction[axis];
    // Along this axis the line never moves: it is between the two sides for good or misses the
    // box, and a division would be by zero.
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    const auto [enter, leave] = std::minmax({low / speed, high / speed});
    if (enter > passage.enter) passage.enter = enter, passage.enter_axis = axis;
    passage.leave = std::min(passage.leave, leave);
  }
  // Entering may lie behind the start, when the start is inside; only a box wholly behind it is
  // turned down.
  return passage.enter <= passage.leave && passage.leave >= 0 ? std::optional(passage) : std::nullopt;
}

// Where a line first comes within `radius` of the origin; it may be behind its start.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
  const float speed_squared = glm::dot(direction, direction);
  // The capsule's level part of a vertical ray has no direction and ends here.
  if (speed_squared == 0) return std::nullopt;
  const float nearest = -glm::dot(origin, direction) / speed_squared;
  const Vec3 miss = origin + direction * nearest;
  const float depth_squared = radius * radius - glm::dot(miss, miss);
  // Counted in lengths of the direction, which need not be 1: from x = -5 towards a radius of 2,
  // direction 1 gives 5 - 2 = 3, and direction 2 gives 2.5 - 1 = 1.5.
  return depth_squared < 0 ? std::nullopt : std::optional(nearest - std::sqrt(depth_squared / speed_squared));
}

// The edges belong to it with a little to spare, so that no ray slips between two triangles.
std::optional<float> CrossTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float kSpare = 1e-5f;
  const Vec3 across = glm::cross(direction, c - a), lift = glm::cross(origin - a, b - a);
  const float facing = glm::dot(b - a, across);
  // The ray runs along the triangle's plane, or the triangle has no area. Either sign of `facing`
  // is accepted, so both sides can be hit.
  if (facing == 0) return std::nullopt;
  // The shares of b and c in the point that is hit; that of a is what remains up to 1.
  const float u = glm::dot(origin - a, across) / facing, v = glm::dot(direction, lift) / facing;
  const float distance = glm::dot(c - a, lift) / facing;
  const bool inside = u >= -kSpare && v >= -kSpare && u + v <= 1 + kSpare;
  return inside && distance >= 0 ? std::optional(distance) : std::nullopt;
}

// Also true for a determinant that is infinite, not a number or too small for full precision, so
// that the inverse is taken only of a usable matrix.
bool IsFlattened(const Mat4& matrix) { return !std::isnormal(glm::determinant(glm::mat3(matrix))); }

}  // namespace

Box3 Collider::Bounds() const { return LocalBounds().Transformed(ShapeMatrix()); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const Vec3 local = GetNode().PointToLocal(point);
  const Box3 box = LocalBounds();
  // A point inside is returned as it came, without rounding from the way there and back. A
  // flattened node cannot tell inside from outside, so there the box decides.
  return box.Contains(local) && !IsFlattened(ShapeMatrix()) ? point : GetNode().PointToWorld(box.ClosestPoint(local));
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float max_distance) {
  const Mat4 matrix = ShapeMatrix();
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (IsFlattened(matrix) || unit.direction == Vec3(0)) return std::nullopt;
  const glm::mat3 to_shape = glm::inverse(glm::mat3(matrix));
  // The direction is deliberately not normalized again, which keeps distances those of the world:
  // at a scale of 2 a gap of 6 shrinks to 3, but so does the direction, to 0.5, and 3 / 0.5 is 6.
  const std::optional<Crossing> crossing = Cross(to_shape * (unit.origin - Vec3(matrix[3])), to_shape * unit.direction);
  // A box or capsule around the start gives a negative distance and so no hit. Written as a
  // negation, the test also turns down a distance that is not a number.
  if (!crossing || !(crossing->distance >= 0 && crossing->distance <= max_distance)) return std::nullopt;
  // Multiplying from the left applies the transposed inverse, which keeps the normal upright on
  // its surface under uneven scales.
  const Vec3 normal = Normalized(crossing->normal * to_shape);
  return RayHit{this, GetNode(), unit.At(crossing->distance), normal, crossing->distance};
}

std::vector<Vec3> Collider::Triangles() const {
  // The bits of a corner's number say whether its x, y and z are the greater ones.
  constexpr int kCorners[] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                              4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  const Box3 box = LocalBounds();
  const Mat4 matrix = ShapeMatrix();
  std::vector<Vec3> points;
  for (const int corner : kCorners) {
    // Corner 6 has the bits for y and z, so it takes the smaller x and the greater y and z.
    points.emplace_back(matrix * Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1));
  }
  return points;
}

void Collider::OnEnabled() { Physics::Add(*this); }

void Collider::OnDisabled() { Physics::Remove(*this); }

Mat4 Collider::ShapeMatrix() const { return GetNode().WorldMatrix(); }

// A negative size would otherwise swap the least and greatest corners.
Box3 BoxCollider::LocalBounds() const { return {center - glm::abs(size) / 2.f, center + glm::abs(size) / 2.f}; }

std::optional<Collider::Crossing> BoxCollider::Cross(Vec3 origin, Vec3 direction) const {
  const std::optional<Passage> passage = PassThrough(LocalBounds(), origin, direction);
  if (!passage) return std::nullopt;
  Vec3 normal;
  // The side that was entered faces against the ray: moving towards greater x, it is the one with
  // a normal of -x.
  normal[passage->enter_axis] = -glm::sign(direction[passage->enter_axis]);
  return Crossing{passage->enter, normal};
}

// Finds the nearest point on the stretch between the centres of the two round ends, then moves
// from there towards the point by the radius.
Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
  const Vec3 middle = GetNode().PointToWorld(center), up = GetNode().Up();
  const Vec3 on_axis = middle + up * std::clamp(glm::dot(point - middle, up), -WorldReach(), WorldReach());
  return MoveTowards(on_axis, point, WorldRadius());
}

Box3 CapsuleCollider::LocalBounds() const {
  const Vec3 half = Vec3(WorldRadius()) + kUp * WorldReach();
  return {-half, half};
}

std::optional<Collider::Crossing> CapsuleCollider::Cross(Vec3 origin, Vec3 direction) const {
  constexpr Vec3 kLevel(1, 0, 1);
  const float world_radius = WorldRadius(), reach = WorldReach();
  if (world_radius == 0) return std::nullopt;
  // Seen from above the side is a circle, so without y the ray need only meet a ball.
  std::optional<float> first = EnterBall(origin * kLevel, direction * kLevel, world_radius);
  // The side reaches only from one end's centre to the other's; beyond that the balls at the ends
  // decide.
  if (first && std::abs(origin.y + direction.y * *first) > reach) first.reset();
  for (const float end : {-reach, reach}) {
    const std::optional<float> cap = EnterBall(origin - kUp * end, direction, world_radius);
    if (cap && (!first || *cap < *first)) first = cap;
  }
  if (!first) return std::nullopt;
  const Vec3 point = origin + direction * *first;
  // Points from the nearest spot on the axis to the hit. Its length is the radius, and Raycast
  // normalizes it.
  return Crossing{*first, point - kUp * std::clamp(point.y, -reach, reach)};
}

Mat4 CapsuleCollider::ShapeMatrix() const {
  // The scale is left out so that the ends stay round; WorldRadius and WorldReach bring it in
  // instead.
  return ComposeMatrix(GetNode().PointToWorld(center), GetNode().Rotation(), Vec3(1));
}

float CapsuleCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  return std::abs(radius) * std::max(scale.x, scale.z);
}

float CapsuleCollider::WorldReach() const {
  // From the middle to the centre of a round end: a height of 4 with a radius of 0.5 gives 1.5. A
  // height below twice the radius gives 0, which is a ball.
  return std::max(0.f, std::abs(height * GetNode().WorldScale().y) / 2 - WorldRadius());
}

std::vector<Vec3> MeshCollider::Triangles() const {
  const Mesh* shape = UsableMesh();
  if (!shape) return {};
  const Mat4 matrix = ShapeMatrix();
  // A copy, as the positions belong to the mesh. Each is placed once here, however many triangles
  // share it.
  std::vector<Vec3> placed = shape->Data().positions, points;
  if (matrix != Mat4(1)) {
    for (Vec3& position : placed) position = matrix * Vec4(position, 1);
  }
  points.reserve(shape->Data().indices.size());
  for (const uint32_t index : shape->Data().indices) points.push_back(placed[index]);
  return points;
}

Box3 MeshCollider::LocalBounds() const {
  const Mesh* shape = UsableMesh();
  return shape ? shape->Bounds() : Box3();
}

std::optional<Collider::Crossing> MeshCollider::Cross(Vec3 origin, Vec3 direction) const {
  const Mesh* shape = UsableMesh();
  if (!shape || !PassThrough(shape->Bounds(), origin, direction)) return std::nullopt;
  const MeshData& data = shape->Data();
  // Measured for the first ray that gets this far; UsableMesh empties the list when the mesh
  // changes.
  if (batches_.empty()) MeasureBatches(data);
  std::optional<Crossing> first;
  for (size_t batch = 0; batch < batches_.size(); ++batch) {
    if (!PassThrough(batches_[batch], origin, direction)) continue;
    const size_t end = std::min((batch + 1) * kIndicesPerBatch, data.indices.size());
    for (size_t i = batch * kIndicesPerBatch; i + 2 < end; i += 3) {
      const Vec3 a = data.positions[data.indices[i]], b = data.positions[data.indices[i + 1]],
                 c = data.positions[data.indices[i + 2]];
      const std::optional<float> distance = CrossTriangle(origin, direction, a, b, c);
      // The batches are in no order of distance, so all that the ray passes are searched for the
      // nearest hit.
      if (!distance || (first && first->distance <= *distance)) continue;
      const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
      // Turned against the ray, since a triangle can be hit from behind as well.
      first = {*distance, glm::faceforward(normal, direction, normal)};
    }
  }
  return first;
}

const Mesh* MeshCollider::UsableMesh() const {
  Shared<Mesh> shape = mesh;
  if (const Ref<MeshRenderer> renderer = shape ? nullptr : GetNode().Get<MeshRenderer>()) shape = renderer->mesh;
  // Data is checked again only for another mesh or a new version, not for each ray. Without a mesh
  // the old verdict stays, but the pointer given below is null anyway.
  if (shape && (shape != measured_ || shape->Version() != measured_version_)) {
    measured_ = shape;
    measured_version_ = shape->Version();
    is_usable_ = shape->Data().Fault().empty();
    batches_.clear();
  }
  return is_usable_ ? shape.get() : nullptr;
}

void MeshCollider::MeasureBatches(const MeshData& data) const {
  constexpr float kSpare = 1e-3f;
  for (size_t i = 0; i < data.indices.size(); ++i) {
    const Vec3& point = data.positions[data.indices[i]];
    // A batch starts as its first point; an empty box would draw in the origin.
    if (i % kIndicesPerBatch == 0) batches_.push_back({point, point});
    batches_.back() = batches_.back().Including(point);
  }
  // A flat batch, such as a floor, has a box without thickness, which rounding could make a ray
  // miss. The margin also covers the spare edge that CrossTriangle allows.
  for (Box3& batch : batches_) batch = {batch.min - kSpare, batch.max + kSpare};
}

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

}  // namespace engine
