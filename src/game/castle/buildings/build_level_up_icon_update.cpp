/*
 * Two components that mark a building: one swaps its renderers to a highlight shader and puts the
 * old materials back when disabled, the other redraws a level-up tip each frame. Both are attached
 * through static calls that reuse a component already on the node.
 */
#include "game/castle/buildings/build_level_up_icon_update.h"

#include "engine/render/camera/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void BuildingHightLight::Show(Node& obj, bool show, float speed) {
  if (show) {
    obj.GetOrAdd<BuildingHightLight>()->SetSpeed(speed);
  } else if (const Ref<BuildingHightLight> light = obj.Get<BuildingHightLight>()) {
    light->DestroyNow();
  }
}

void BuildingHightLight::SetSpeed(float speed) {
  speed_ = speed;
  // Reaches the copies now worn; before OnEnabled has filled last_, only speed_ is kept, for the
  // copies to start with.
  for (const Worn& worn : last_) {
    if (!worn.renderer) continue;
    for (const Shared<Material>& material : worn.renderer->SharedMaterials()) material->SetFloat("_Speed", speed);
  }
}

void BuildingHightLight::OnEnabled() {
  const Shared<Shader> shader = Shader::Find(kShader);
  // With no shader last_ stays empty, so OnDisabled has nothing to restore.
  if (!shader) return;
  for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>()) {
    Worn& worn = last_.emplace_back(renderer, renderer->SharedMaterials());
    Renderer::Materials glowing;
    for (const Shared<Material>& material : worn.materials) {
      // Copies are changed, not the shared originals, which other renderers may be wearing too.
      Shared<Material>& copy = glowing.emplace_back(material ? MakeShared<Material>(*material) : Material::Default());
      copy->shader = shader;
      copy->SetFloat("_Speed", speed_);
    }
    renderer->SetSharedMaterials(std::move(glowing));
  }
}

void BuildingHightLight::OnDisabled() {
  for (Worn& worn : last_) {
    if (worn.renderer) worn.renderer->SetSharedMaterials(std::move(worn.materials));
  }
  // Emptied so that the next OnEnabled records afresh.
  last_.clear();
}

REGISTER_COMPONENT(BuildingHightLight);

void BuildLevelUpIconUpdate::ShowUILevelUp(Node& obj) { obj.GetOrAdd<BuildLevelUpIconUpdate>(); }

void BuildLevelUpIconUpdate::OnCreated() { building_ = GetNode().Get<CastleBuildingView>(); }

void BuildLevelUpIconUpdate::OnUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!building_ || !building_->DataInfo || CruiseMgr::S().InCruise() || !camera) return;
  const Vec3 point = camera->WorldToViewport(building_->WorldTop());
  // The depth test is needed as well, since a point behind the camera can still project inside the
  // viewport square.
  if (point.z <= 0 || !Viewport.Contains(Vec2(point))) return;
  instance_id_ = UUITipDrawer::S().DrawBuildLevelUp(instance_id_, point, building_->DataInfo, *building_);
}

}  // namespace game
