/*
 * Builds a flat band along a path of points, as a mesh with two vertices per point.
 * BuildGeometry() brings the points into world space, pushes each one out to both sides by what
 * Across() gives, and joins neighbouring pairs by two triangles. The vertices are already in world
 * space, so the instance's matrix is the identity. The mesh is reused, so each build that has at
 * least two points overwrites the one before.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// A sharp corner is cut off at twice the width.
constexpr float kLeastMitre = 0.5f;

// From the middle of the band to its edge at a corner, for a band of width 2.
Vec3 Across(Vec3 incoming, Vec3 outgoing, Vec3 facing) {
  // Both are at right angles to the path and to the facing direction, so the band lies flat
  // towards the viewer. Dividing by the cosine between the middle and a side keeps the width even
  // around a corner: a right angle gives 1 / 0.707, about 1.41.
  const Vec3 before = Normalized(glm::cross(facing, incoming));
  const Vec3 after = Normalized(glm::cross(facing, outgoing));
  const Vec3 middle = Normalized(before + after);
  return middle / std::max({glm::dot(middle, before), glm::dot(middle, after), kLeastMitre});
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

Shared<Material> LineRenderer::DefaultMaterial() const { return Assets::Load<Material>("Materials/Sprite"); }

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> in_world;
  for (const Vec3& point : points) in_world.push_back(world_space ? point : GetNode().PointToWorld(point));
  return in_world;
}

Box3 LineRenderer::Bounds() const {
  const std::vector<Vec3> path = WorldPoints();
  Box3 bounds = path.empty() ? Box3{} : Box3{path[0], path[0]};
  for (const Vec3& point : path) bounds = bounds.Including(point);
  // Half the width, lengthened at most twice at a corner, is one full width.
  return {bounds.min - width, bounds.max + width};
}

Renderer::Geometry LineRenderer::BuildGeometry(const Camera& camera) {
  const std::vector<Vec3> path = WorldPoints();
  const int count = static_cast<int>(path.size());
  if (count < 2) return {};
  // Neighbours wrap around in a loop and stop at the ends otherwise. With 4 points in a loop, -1
  // is point 3 and 5 is point 1.
  const auto at = [&](int i) { return path[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const Vec3 facing = (face_camera ? camera.GetNode() : GetNode()).Forward();

  MeshData& data = band_.Edit();
  data.Clear();
  float length = 0;
  // A loop visits its first point again at the end, since that vertex pair needs the full length
  // as its texture coordinate.
  for (int i = 0; i < (loop ? count + 1 : count); ++i) {
    if (i > 0) length += glm::distance(at(i - 1), at(i));
    const Vec3 across = Across(at(i) - at(i - 1), at(i + 1) - at(i), facing) * (width / 2);
    data.positions.insert(data.positions.end(), {at(i) - across, at(i) + across});
    data.uv.insert(data.uv.end(), {{length, 0}, {length, 1}});
    // For i = 2 the new pair is 4 and 5 and the one before is 2 and 3, which gives the triangles
    // 2, 3, 5 and 2, 5, 4.
    const uint32_t last = 2 * i + 1;
    if (i > 0) data.indices.insert(data.indices.end(), {last - 3, last - 2, last, last - 3, last, last - 1});
  }
  if (!tile && length > 0) {
    for (Vec2& uv : data.uv) uv.x /= length;
  }
  return {&band_, Instance(Mat4(1), tint)};
}

}  // namespace engine
