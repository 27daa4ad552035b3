// Where the team of a battle commission stands: five places around the gathering point of its spawn, each profession
// preferring one of them.
#include <algorithm>

#include "engine/navigation/navigation.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/ext/text_parsing.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

// How far from its place in the formation an adventurer may stand, to be on the ground.
constexpr float kGroundReach = 10;

int32_t PowerOf(const RiskerInfoData& risker) {
  return RiskerInfoData::GetPropertyValue(risker.Info(), proto::RPT_Power);
}

}  // namespace

// The order of this list defines the slot numbers: entry 0 is slot 0, and so on. It must keep
// kFormationSize entries, because GetStandPos indexes it with a slot from FormationSlots.
std::vector<Vec3> BattleCommissionController::StandPos() {
  const auto constants = Constants();
  return {ToVector3(constants->BATTLECOMMISSION_POSITION_ONE), ToVector3(constants->BATTLECOMMISSION_POSITION_TWO),
          ToVector3(constants->BATTLECOMMISSION_POSITION_THREE), ToVector3(constants->BATTLECOMMISSION_POSITION_FOUR),
          ToVector3(constants->BATTLECOMMISSION_POSITION_FIVE)};
}

// Ids whose adventurer is not in the castle, or not in the player's data, drop out, so the team
// can be shorter than the commission's id list. Without a running simulation it is empty.
std::vector<Shared<RiskerInfoData>> BattleCommissionController::GetRiskers(const CommissionInfoData& commission) {
  std::vector<Shared<RiskerInfoData>> team;
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!simulation) return team;
  for (const int64_t id : commission.Info().risker_id()) {
    if (!simulation->HaveRikser(id)) continue;
    if (auto risker = PlayerDataManager::S().GetRiskerInfoById(id)) team.push_back(std::move(risker));
  }
  // Equal power keeps the order of the commission's ids. The order matters beyond display:
  // FormationSlots serves earlier members first, so the stronger one wins a contested slot.
  std::ranges::stable_sort(team, std::greater{}, [](const auto& risker) { return PowerOf(*risker); });
  return team;
}

// The result runs parallel to the input. Preferences {2, 2, -1, 0} give {2, -1, -1, 0} after the
// first pass, and the second fills the gaps to {2, 1, 3, 0}.
std::vector<int> BattleCommissionController::FormationSlots(std::span<const int32_t> preferred_slots) {
  std::array<bool, kFormationSize> taken{};
  std::vector<int> slots(preferred_slots.size(), -1);
  for (size_t i = 0; i < preferred_slots.size(); ++i) {
    const int32_t slot = preferred_slots[i];
    // The range test has to come before taken[slot], which would otherwise be read out of bounds.
    if (slot < 0 || slot >= kFormationSize || taken[slot]) continue;
    taken[slot] = true;
    slots[i] = slot;
  }
  // Runs only once every preference is settled; filling gaps earlier could hand out a slot that a
  // later member prefers.
  for (int& slot : slots) {
    if (slot >= 0) continue;
    const auto free = std::ranges::find(taken, false);
    // With more than five members the formation is full here, and the rest keep -1.
    if (free == taken.end()) break;
    *free = true;
    slot = static_cast<int>(free - taken.begin());
  }
  return slots;
}

std::vector<BattleCommissionController::FightLocation> BattleCommissionController::CalcStandPos(
    const CommissionInfoData& commission) {
  const std::vector<Shared<RiskerInfoData>> team = GetRiskers(commission);
  std::vector<int32_t> preferred;
  for (const auto& risker : team) {
    const auto profession = risker->Profession();
    // LocationNumber counts from one, so 3 means slot 2, and 0 becomes -1, no preference. A member
    // without a profession must still add an entry, or slots and team would no longer line up.
    preferred.push_back(profession ? profession->LocationNumber - 1 : -1);
  }
  const std::vector<int> slots = FormationSlots(preferred);
  std::vector<FightLocation> locations;
  for (size_t i = 0; i < team.size(); ++i) locations.push_back({.index = slots[i], .risker = team[i]});
  return locations;
}

// Also throws while no castle simulation is current, since point is then null just as for an
// unknown spawn.
const SpawnElement& BattleCommissionController::GetAssemblyPoint(const CommissionInfoData& commission) {
  const int32_t spawn_id = commission.Info().spawn_id();
  const auto spawn = FindRow<row::MonsterSpawn>(spawn_id);
  if (!spawn) throw std::runtime_error(fmt::format("Monster spawn is not exit! spawn id is {}", spawn_id));
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  const auto point =
      simulation ? simulation->FindSpawn(SpawnType::eCommissionConcentrate, spawn->AssemblyPoint) : nullptr;
  if (!point) throw std::runtime_error("Concentrate not exit!");
  return *point;
}

// The whole formation is worked out anew on each call, so an adventurer's place can shift when a
// teammate enters or leaves the castle or when powers change order.
Vec3 BattleCommissionController::GetStandPos(const CommissionInfoData& commission, int64_t risker_id) {
  const std::vector<FightLocation> formation = CalcStandPos(commission);
  const auto mine = std::ranges::find_if(
      formation, [&](const FightLocation& location) { return location.risker->ID() == risker_id; });
  // One without a place in the formation stands with its first.
  const int slot = mine != formation.end() ? std::max(mine->index, 0) : 0;
  const SpawnElement& gathering = GetAssemblyPoint(commission);
  // The offset is turned before it is moved, so the formation faces with the gathering point.
  // Unrotated, offset (1, 0, 2) at position (10, 0, 5) gives (11, 0, 7).
  const Vec3 place = gathering.rotation * StandPos().at(slot) + gathering.position;
  return Navigation::NearestPoint(place, kGroundReach).value_or(Vec3(0));
}

}  // namespace game
