/*
 * Draws the level-up star above the city's main building, frame by frame, while a promotion is
 * possible. OnCreated finds the building view on the same node, OnStart has the promotion judged
 * afresh, and OnUpdate reads that result and projects the building's top into the viewport.
 * Nothing is drawn during a cruise or without a building, promotion or camera.
 */
#include "game/castle/production/city_level_up_tips_updater.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/city_promote_com.h"
#include "game/core/app/u_appliaction.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

const Box2 kViewport{Vec2(0), Vec2(1)};

Shared<CityPromoteCom> Promotion() {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  return gate ? gate->cityPromoteCom() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(CityLevelUpTipsUpdater);

void CityLevelUpTipsUpdater::OnCreated() { building_ = GetNode().Get<CastleBuildingView>(); }

void CityLevelUpTipsUpdater::OnStart() {
  if (const auto promotion = Promotion()) promotion->RefreshCanLevelUpState();
}

void CityLevelUpTipsUpdater::OnUpdate() {
  if (!building_ || CruiseMgr::S().InCruise()) return;
  const auto promotion = Promotion();
  const Ref<Camera> camera = Camera::Main();
  if (!promotion || !promotion->CanLevelUp() || !camera) return;
  const Vec3 point = camera->WorldToViewport(building_->WorldTop());
  const bool on_screen = point.x >= kViewport.min.x && point.x <= kViewport.max.x && point.y >= kViewport.min.y &&
                         point.y <= kViewport.max.y;
  // A point behind the camera can still project into the 0 to 1 range, so depth is tested too.
  if (point.z > 0 && on_screen) instance_id_ = UUITipDrawer::S().DrawCityLevelUpstar(instance_id_, point);
}

}  // namespace game
