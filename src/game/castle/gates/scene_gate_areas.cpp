// How the server's scene areas show: as fog over what is still closed, and as level points.
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/scene_gate.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/grid/spawn_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_point_view.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/message_json.h"

namespace game {
namespace {

constexpr float kLevelPointLeaveSeconds = 0.5f;

// AS_OPEN is tested on its own elsewhere, so this isn't simply its opposite: a status that is
// neither puts a fog in neither list.
bool IsClosed(proto::AreaStatus status) {
  return status == proto::AS_LOCK || status == proto::AS_SHOW || status == proto::AS_COMMISSION;
}

// Sorts the fogs of this scene's areas into those that stay and those that go.
struct FogPlan {
  void AddArea(const proto::SceneAreaInfo& area, const row::SceneArea& config) {
    if (area.area_status() != proto::AS_OPEN) {
      std::ranges::copy_if(config.TransferDoor, std::back_inserter(unmasked), [](int32_t fog) { return fog > 0; });
    }
    for (size_t i = 0; i < config.Levels.size(); ++i) {
      // Levels and LevelFog are matched by index. With Levels {7, 8} and LevelFog {3, 0}, level 7
      // lies under fog 3 and level 8 has none. A level also needs a barrier from the server to
      // count.
      const int32_t level = config.Levels[i], fog = config.LevelFog.Or(i);
      const auto barrier = std::ranges::find(area.barriers(), level, &proto::BarrierPointInfo::spwan_id);
      if (level > 0 && fog > 0 && barrier != area.barriers().end()) AddBarrier(*barrier, fog);
    }
  }

  void AddBarrier(const proto::BarrierPointInfo& barrier, int32_t fog) {
    // Points into the stored area, so a plan is good only while the store doesn't change.
    // UpdateFog makes it, uses it and drops it within one call.
    barriers.push_back(&barrier);
    // The fog being lifted is kept out even while its barrier still counts as closed; otherwise it
    // would be put back in the middle of its fade. PlanFog adds it to the other list.
    if (IsClosed(barrier.area_status()) && fog != unlocking) masked.push_back(fog);
    if (barrier.area_status() == proto::AS_OPEN) unmasked.push_back(fog);
  }

  void Log() const {
    std::vector<std::string> records;
    for (const auto* barrier : barriers) records.push_back(MessageToJson(*barrier));
    Debuger::Log(fmt::format("Level:[{}]\n unList:[{}] list：[{}]", fmt::join(records, ","), fmt::join(unmasked, ","),
                             fmt::join(masked, ",")));
  }

  // The fog that the explore map is lifting right now.
  int32_t unlocking = 0;
  // Fog ids, not level ids. Duplicates are possible: a fog being lifted whose barrier is already
  // open is in unmasked twice.
  std::vector<int32_t> masked, unmasked;
  std::vector<const proto::BarrierPointInfo*> barriers;
};

// Goes through all stored areas of the current scene, even if just one has changed, because masked
// has to name every fog that stays.
FogPlan PlanFog() {
  const UAppliaction& root = UAppliaction::S();
  FogPlan plan{.unlocking = UIExploreMode::GetUnlockFog(root.SceneID())};
  for (const auto& [id, area] : PlayerDataManager::S().AreaInfos) {
    const auto config = FindRow<row::SceneArea>(area.config_id());
    if (!config) Debuger::LogErrorFormat("ConfigID:{0}", area.config_id());
    if (config && root.IsSameScene(config->Type)) plan.AddArea(area, *config);
  }
  if (plan.unlocking > 0) plan.unmasked.push_back(plan.unlocking);
  return plan;
}

// A single area is one that has just changed, and whose fog is left to fade.
void UpdateFog(CastleAreaInspector& inspector, size_t area_count) {
  const FogPlan plan = PlanFog();
  // The count is the length of the caller's list, whichever scenes its areas belong to.
  if (area_count > 1) inspector.ShowUnMask(plan.unmasked, /*is_init=*/true);
  inspector.Show(plan.masked);
  // Log turns each barrier into JSON, so it runs only when debug output is wanted.
  if (Debuger::NeedLog(LogerType::Debug)) plan.Log();
}

Shared<sim::LevelPointElement> FindLevelPoint(const sim::CastleState& state, int32_t spawn_id) {
  return state.FindOne<sim::LevelPointElement>([&](const sim::LevelPointElement& point) {
    const auto config = point.ElementView() ? point.ElementView()->Config() : nullptr;
    return config && config->ID == spawn_id;
  });
}

void UpdateLevelPoint(CastleGateSimulater& simulater, const proto::BarrierPointInfo& barrier, int32_t area_id) {
  const auto config = FindRow<row::LevelSpawn>(barrier.spwan_id());
  Shared<sim::LevelPointElement> point = FindLevelPoint(simulater.State, barrier.spwan_id());
  const bool stays_when_open = config && config->LevelPointDisappear > 0;
  // A closed level keeps its point. An open one keeps it if LevelPointDisappear is above 0; with
  // 0, or without a row, the point is destroyed after half a second.
  if (!IsClosed(barrier.area_status()) && !(barrier.area_status() == proto::AS_OPEN && stays_when_open)) {
    if (point) sim::GObject::Destory(*point, kLevelPointLeaveSeconds);
    return;
  }

  // A missing row and a missing place on the map end the same way: an error with the area's id,
  // and no point made or changed.
  const auto place = config ? simulater.FindSpawn(SpawnType::eLevelPoint, config->MapIndex) : nullptr;
  if (!place) return Debuger::LogErrorFormat("{0} no found", area_id);
  // A point that exists is reused, so repeated pushes don't pile up copies. Its rotation and
  // barrier info are refreshed, its position isn't set again.
  if (!point) point = simulater.Per().CreateLevelPoint(barrier, ToUVector3(place->position));
  if (const Ref<LevelPointView> view = point ? point->ElementView().As<LevelPointView>() : nullptr) {
    view->GetNode().SetLocalRotation(place->rotation);
    view->UpdateBarrierPointInfo(barrier);
  }
}

}  // namespace

void SceneGate::UpdateSecenArea(std::span<const proto::SceneAreaInfo> areas) {
  // The fog needs no simulation and is updated even while the map is still loading. The level
  // points are skipped until then, and InitState calls this again with all stored areas.
  if (const Ref<CastleAreaInspector> inspector = CastleAreaInspector::Current()) UpdateFog(*inspector, areas.size());
  if (!Simulater) return;
  for (const proto::SceneAreaInfo& area : areas) {
    const auto config = FindRow<row::SceneArea>(area.config_id());
    if (!config || !UAppliaction::S().IsSameScene(config->Type)) continue;
    for (const auto& barrier : area.barriers()) UpdateLevelPoint(*Simulater, barrier, area.config_id());
  }
}

void SceneGate::refreshFog() {
  CommissionManager::S().QueryCommissions(proto::GET_NONE, [gate = Ref(this)] {
    std::vector<proto::SceneAreaInfo> areas;
    // Collected when the callback runs, not when the query is sent, so the list holds the store as
    // it stands by then.
    for (const auto& [id, area] : PlayerDataManager::S().AreaInfos) areas.push_back(area);
    if (gate) gate->UpdateSecenArea(areas);
  });
}

}  // namespace game
