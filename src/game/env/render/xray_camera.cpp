#include "game/env/render/xray_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/views/castle_region_view.h"

namespace game {
namespace {

constexpr float kShortestRay = 0.5f;
constexpr float kClearOfTarget = 2.5f;
constexpr Color kXrayColor{1, 1, 1, 0.3f};

}  // namespace

void XrayCamera::OnUpdate() {
  const std::vector<Ref<Renderer>> in_the_way = FindInTheWay();
  RestoreAllBut(in_the_way);
  for (const Ref<Renderer>& renderer : in_the_way) {
    if (std::ranges::find(renders_, renderer, &RendererRevert::render) == renders_.end()) SeeThrough(*renderer);
  }
}

std::vector<Ref<Renderer>> XrayCamera::FindInTheWay() const {
  std::vector<Ref<Renderer>> found;
  if (!tar) return found;
  const Vec3 origin = GetNode().Position();
  const Vec3 way = tar->Position() - origin;
  const float length = std::max(kShortestRay, glm::length(way) - kClearOfTarget);
  for (const RayHit& hit : Physics::RaycastAll({origin, Normalized(way)}, length, LayerMask::Of({"Dynamic"}))) {
    if (hit.node == tar || hit.node->Get<CastleRegionView>()) continue;
    std::ranges::copy(hit.node->GetAllInTree<Renderer>(Search::kActive), std::back_inserter(found));
  }
  return found;
}

void XrayCamera::SeeThrough(Renderer& renderer) {
  renders_.push_back({renderer, renderer.SharedMaterials()});
  Renderer::Materials copies;
  for (const Shared<Material>& material : renderer.SharedMaterials()) {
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
    if (!entry.render) return true;
    if (std::ranges::find(kept, entry.render) != kept.end()) return false;
    entry.render->SetSharedMaterials(entry.materials);
    return true;
  });
}

}  // namespace game
