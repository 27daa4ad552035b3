#include "game/castle/buildings/build_level_up_icon_update.h"

#include "engine/render/camera.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void BuildLevelUpIconUpdate::ShowUILevelUp(Node& obj) { obj.GetOrAdd<BuildLevelUpIconUpdate>(); }

void BuildLevelUpIconUpdate::OnCreated() { building_ = GetNode().Get<CastleBuildingView>(); }

void BuildLevelUpIconUpdate::OnUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!building_ || !building_->DataInfo || CruiseMgr::S().InCruise() || !camera) return;
  const Vec3 point = camera->WorldToViewport(building_->WorldTop());
  if (point.z <= 0 || !Viewport.Contains(Vec2(point))) return;
  instance_id_ = UUITipDrawer::S().DrawBuildLevelUp(instance_id_, point, building_->DataInfo, *building_);
}

}  // namespace game
