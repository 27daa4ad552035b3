/*
 * Defines methods of the level point, the explore point, the explore window and the level staging
 * whose whole body is a call to Unbuilt. Those with a result pass on what Unbuilt gives for that
 * type; the others read no argument and change no member themselves.
 */
#include "engine/base/unbuilt.h"

#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/commission/level_point_view.h"
#include "game/commission/level_simulater.h"
#include "game/commission/windows/ui_explore_mode.h"

namespace game {

void LevelPointView::TapLevelPoint() { Unbuilt(); }
// The result type is spelled out because a template cannot deduce it from a call without
// arguments.
Shared<CommissionInfoData> LevelPointView::GetCommission(bool) const { return Unbuilt<Shared<CommissionInfoData>>(); }

void ExplorePointView::OnTap() { Unbuilt(); }

void UIExploreMode::OnExplorePointByPointID(int32_t, bool) { Unbuilt(); }
void UIExploreMode::UpdatePinch(float) { Unbuilt(); }

void LevelSimulater::StartSim() { Unbuilt(); }
void LevelSimulater::EndSimulater(const Shared<CommissionInfoData>&) { Unbuilt(); }
void LevelSimulater::DestroySim() { Unbuilt(); }
void LevelSimulater::SetRender(Shared<RenderTexture>) { Unbuilt(); }

bool LevelSimulater::IsConcentrating() const { return Unbuilt<bool>(); }

Ptr<const row::LevelSpawn> LevelPointView::Config() const { return Unbuilt<Ptr<const row::LevelSpawn>>(); }
void LevelPointView::SetConfig(Ptr<const row::LevelSpawn> config) { Unbuilt(); }
void LevelPointView::UpdateBarrierPointInfo(const proto::BarrierPointInfo& info) { Unbuilt(); }

}  // namespace game
