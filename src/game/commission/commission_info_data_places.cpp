// Where a commission happens in the city: where its people gather, and where the camera looks.
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_point_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"

namespace game {
namespace {

// Gives zero while there is no gate to ask, the same answer that callers get for a commission
// without a place.
Vec3 GateSpawnPoint(SpawnType type, int32_t param) {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  return gate ? gate->GetSpawnPointByType(type, param) : Vec3(0);
}

// The record holds no position for a level commission, so the views in the city are searched for
// one that offers the same row. Zero if none of them does.
Vec3 LevelPointOf(int32_t config_id) {
  const Ref<LevelPointView> point =
      CastlePerceptionView::S().FindOne<LevelPointView>([config_id](LevelPointView& view) {
        const auto commission = view.GetCommission(true);
        return commission && commission->ConfigId() == config_id;
      });
  return point ? point->GetPosition() : Vec3(0);
}

Vec3 EntranceOf(int32_t building_config_id) {
  const Ref<CastleBuildingView> building =
      CastlePerceptionView::S().FindOne<CastleBuildingView>([building_config_id](CastleBuildingView& view) {
        // A view may have no row, so that is tested before its ID is read.
        return view.Config() && view.Config()->ID == building_config_id;
      });
  return building ? ToVector3(building->Entrance()) : Vec3(0);
}

}  // namespace

Vec3 CommissionInfoData::GetCommissionSpawnPoint() const {
  if (IsBattleCommission()) {
    const auto spawn = FindRow<row::MonsterSpawn>(info_.spawn_id());
    return spawn ? GateSpawnPoint(SpawnType::eMonster, spawn->MapIndex) : Vec3(0);
  }
  if (IsLevelCommission()) return LevelPointOf(ConfigId());
  // A labour record whose row was not found has no `labour_config_`, so the kind alone is not
  // enough to go on.
  if (!IsLabourCommission() || !labour_config_) return Vec3(0);
  // One number with two readings: for the `ToPos` types it picks a commission spawn point of the
  // gate, for the `ToBuilding` types it is the config ID of a building. An unset one counts as 0.
  const int32_t place = labour_config_->LaburSpawnNum.Or(0);
  switch (spawn_type_) {
    case LifePerformType::MoveToPos:
    case LifePerformType::CarryToPos:
    case LifePerformType::PatrolToPos:
      return GateSpawnPoint(SpawnType::eCommission, place);
    case LifePerformType::MoveToBuilding:
    case LifePerformType::CarryToBuilding:
    case LifePerformType::PatrolToBuilding:
      return EntranceOf(place);
    default:
      return Vec3(0);
  }
}

// For a battle this is the gathering point of the spawn row, not the monsters' own point that
// `GetCommissionSpawnPoint` gives. Workers without a fixed place are followed by one of their
// figures, and the rest share the spawn point.
Vec3 CommissionInfoData::GetCommissionTracePoint() const {
  if (IsBattleCommission()) {
    const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
    if (!simulation) {
      Debuger::LogError("Cant find gate!");
      return Vec3(0);
    }
    const auto spawn = FindRow<row::MonsterSpawn>(info_.spawn_id());
    // Unlike `GetCommissionSpawnPoint`, which answers zero for the same missing row, this throws,
    // so a caller has to be ready for it.
    if (!spawn) throw std::runtime_error(fmt::format("Monster spawn is not exit! spawn id is {}", info_.spawn_id()));
    const auto gathering = simulation->FindSpawn(SpawnType::eCommissionConcentrate, spawn->AssemblyPoint);
    return gathering ? gathering->position : Vec3(0);
  }
  // `Stroll` is also the default, so a labour commission without a row is traced by its team too.
  const bool walks_about = spawn_type_ == LifePerformType::Stroll || spawn_type_ == LifePerformType::Inplace;
  if (!IsLabourCommission() || !walks_about) return GetCommissionSpawnPoint();
  std::vector<int64_t> team;
  // IDs of 0 or less are places of the team with nobody in them.
  std::ranges::copy_if(info_.risker_id(), back_inserter(team), [](int64_t id) { return id > 0; });
  if (team.empty()) return Vec3(0);
  // Anyone but the last of the team, who may still be on the way.
  const int64_t chosen = team[Randomer::RandomMinAndMax(0, std::max(1, static_cast<int>(team.size()) - 1))];
  const Ref<CastleRiskerView> figure = CastlePerceptionView::S().FindRisker(chosen);
  const Ref<Node> body = figure ? figure->GetBone(BoneType::BODY) : nullptr;
  return body ? body->Position() : Vec3(0);
}

}  // namespace game
