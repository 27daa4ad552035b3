/*
 * Each update finds the renderers that block the segment from this node towards its target, gives
 * back the materials of those no longer in the way, and makes the new ones see-through. renders_
 * is the shared record: it holds the changed renderers with the materials they had before. An
 * entry must be made before the materials are swapped and dropped only once they are back. With no
 * target nothing is in the way, so everything is restored.
 */
#include "game/env/render/xray_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/views/castle_region_view.h"

namespace game {
namespace {

constexpr float kShortestRay = 0.5f;
constexpr float kClearOfTarget = 2.5f;
constexpr Color kXrayColor{1, 1, 1, 0.3f};

// Whether the segment from `from` to `to` crosses the triangle.
bool CrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float kParallel = 1e-9f;
  // The direction is not normalised, so that `share` below runs from 0 at `from` to 1 at `to`.
  const Vec3 way = to - from, ab = b - a, ac = c - a;
  const Vec3 across = glm::cross(way, ac);
  const float facing = glm::dot(ab, across);
  if (std::abs(facing) < kParallel) return false;
  const Vec3 from_a = from - a;
  const float u = glm::dot(from_a, across) / facing;
  if (u < 0 || u > 1) return false;
  const Vec3 up = glm::cross(from_a, ab);
  const float v = glm::dot(way, up) / facing;
  if (v < 0 || u + v > 1) return false;
  const float share = glm::dot(ac, up) / facing;
  // For a = (0,0,0), b = (1,0,0), c = (0,1,0) and a segment from (0.25,0.25,-1) to (0.25,0.25,1),
  // u and v are 0.25 and share is 0.5: a hit halfway along.
  return share >= 0 && share <= 1;
}

// Whether the segment meets what the renderer draws. A collider's box holds the air beside a roof as well, which hides
// nothing; what draws no mesh of its own is taken by its box.
bool MeetsWhatIsDrawn(Renderer& renderer, Vec3 from, Vec3 to) {
  const auto* drawn = dynamic_cast<const MeshRenderer*>(&renderer);
  if (!drawn || !drawn->mesh) return true;
  // Moving the two ends into mesh space once saves moving every vertex into the world.
  const Mat4 to_local = glm::inverse(renderer.GetNode().WorldMatrix());
  const Vec3 local_from = Vec3(to_local * Vec4(from, 1)), local_to = Vec3(to_local * Vec4(to, 1));
  const MeshData& data = drawn->mesh->Data();
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    // A triangle that names a vertex the mesh does not have is skipped, which keeps the reads
    // below in range.
    if (std::max({a, b, c}) >= data.positions.size()) continue;
    if (CrossesTriangle(local_from, local_to, data.positions[a], data.positions[b], data.positions[c])) return true;
  }
  return false;
}

}  // namespace

void XrayCamera::OnUpdate() {
  const std::vector<Ref<Renderer>> in_the_way = FindInTheWay();
  RestoreAllBut(in_the_way);
  for (const Ref<Renderer>& renderer : in_the_way) {
    // A renderer already in renders_ must not pass through SeeThrough again, or its x-ray
    // materials would be saved as the ones to restore. This also covers a renderer found twice in
    // one update.
    if (std::ranges::find(renders_, renderer, &RendererRevert::render) == renders_.end()) SeeThrough(*renderer);
  }
}

std::vector<Ref<Renderer>> XrayCamera::FindInTheWay() const {
  std::vector<Ref<Renderer>> found;
  if (!tar) return found;
  const Vec3 origin = GetNode().Position();
  const Vec3 way = tar->Position() - origin;
  // The ray stops short of the target: at a distance of 10 it is 7.5 long, and at 2 it is held at
  // 0.5 instead of going negative.
  const float length = std::max(kShortestRay, glm::length(way) - kClearOfTarget);
  const Vec3 end = origin + Normalized(way) * length;
  for (const RayHit& hit : Physics::RaycastAll({origin, Normalized(way)}, length, LayerMask::Of({"Dynamic"}))) {
    if (hit.node == tar || hit.node->Get<CastleRegionView>()) continue;
    const std::vector<Ref<Renderer>> drawn = hit.node->GetAllInTree<Renderer>(Search::kActive);
    // One renderer that is met brings in all those under the hit node. A node with no active
    // renderers is skipped too, since none_of is true for an empty list.
    if (std::ranges::none_of(drawn, [&](const Ref<Renderer>& each) { return MeetsWhatIsDrawn(*each, origin, end); })) {
      continue;
    }
    std::ranges::copy(drawn, std::back_inserter(found));
  }
  return found;
}

void XrayCamera::SeeThrough(Renderer& renderer) {
  renders_.push_back({renderer, renderer.SharedMaterials()});
  Renderer::Materials copies;
  for (const Shared<Material>& material : renderer.SharedMaterials()) {
    // An empty slot is filled from the default material, so there is always something to copy. The
    // copies keep the shader change below off materials that other renderers share.
    copies.push_back(MakeShared<Material>(*(material ? material : renderer.DefaultMaterial())));
  }
  renderer.SetSharedMaterials(std::move(copies));
  for (const Shared<Material>& material : renderer.OwnMaterials()) {
    material->shader = Shader::Find("Game/XRayLight");
    material->SetMainColor(kXrayColor);
  }
}

void XrayCamera::RestoreAllBut(const std::vector<Ref<Renderer>>& kept) {
  std::erase_if(renders_, [&](const RendererRevert& entry) {
    // A renderer that is gone has nothing to restore, so its entry is just dropped.
    if (!entry.render) return true;
    if (std::ranges::find(kept, entry.render) != kept.end()) return false;
    entry.render->SetSharedMaterials(entry.materials);
    return true;
  });
}

}  // namespace game
