/*
 * Answers questions about commissions from the config tables: which are open to the player, which
 * monsters they hold, how a team or a win rate is graded, and what a commission is called. The
 * public methods are thin and share a few templates, which differ in how they treat a missing row:
 * ExistingRows drops it, while MonstersOfGroups, LabelOfCommission and BandOf throw. Nothing is
 * stored here between calls; the player's level and race are read afresh, and the weighted draws
 * use the global random source.
 */
#include "engine/base/random.h"
#include "game/commission/commission_info_data.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

constexpr float kWholeChance = 100'000;

// Keeps the order of the ids and repeats a row whose id is repeated. An id without a row is
// dropped silently, so the result can be shorter than the input and its indexes need not match.
template <class Row>
ConfigMgrHelp::Rows<Row> ExistingRows(std::span<const int32_t> ids) {
  ConfigMgrHelp::Rows<Row> rows;
  for (const int32_t id : ids) {
    if (const auto row = FindRow<Row>(id)) rows.push_back(row);
  }
  return rows;
}

// A group without a row throws, while a monster missing from a group that exists is merely dropped
// by ExistingRows. Monsters come out group by group, so a group named twice gives its monsters
// twice.
template <class Group, class Monster>
ConfigMgrHelp::Rows<Monster> MonstersOfGroups(std::span<const int32_t> group_ids, std::string_view if_missing) {
  ConfigMgrHelp::Rows<Monster> monsters;
  for (const int32_t id : group_ids) {
    // Zero and negative ids count as empty places, so they are skipped before the lookup that
    // would throw.
    if (id <= 0) continue;
    const auto group = FindRow<Group>(id);
    if (!group) throw std::runtime_error(fmt::format("{}{}", if_missing, id));
    std::ranges::copy(ExistingRows<Monster>(group->MonsterID), std::back_inserter(monsters));
  }
  return monsters;
}

// The last row whose bound is below the value, or else the first.
template <class Row, class Value>
Ptr<const Row> BandOf(int32_t Row::* bound, Value value, const char* if_empty) {
  const auto bands = AllRows<Row>();
  if (bands.empty()) throw std::runtime_error(if_empty);
  Ptr<const Row> band = bands.front();
  // The comparison is strict: with bounds 0, 50 and 80, a value of 80 ends at the row of 50, 81
  // reaches the row of 80, and -5 keeps the first row. The rows must ascend by bound for the last
  // match to be the closest one.
  for (const auto each : bands) {
    if (static_cast<Value>((*each).*bound) < value) band = each;
  }
  return band;
}

template <class Row>
ConfigMgrHelp::CommissionLabel LabelOfCommission(int32_t id, std::string_view if_missing) {
  const auto commission = FindRow<Row>(id);
  if (!commission) throw std::runtime_error(fmt::format("{}{}", if_missing, id));
  return {UAppliaction::S().Item(commission->Name), commission->Icon};
}

// A draw beyond all the weights gives the first choice, and a weight beyond the choices the last.
template <class Choice>
Choice DrawShow(std::span<const Choice> choices, std::span<const int32_t> weights, Choice if_none) {
  if (choices.empty() || weights.empty()) return if_none;
  // With weights 30,000 and 20,000, a draw of 45,000 passes the first sum and stops at 50,000,
  // which gives the second choice. A draw of 70,000 passes both sums and falls back to the first,
  // whose real share is therefore 80,000.
  const float draw = Global<Random>().Value() * kWholeChance;
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (static_cast<float>(sum) > draw) return choices[std::min(i, choices.size() - 1)];
  }
  return choices.front();
}

}  // namespace

ConfigMgrHelp::Rows<row::BattleCommission> ConfigMgrHelp::GetRiskCommissions() {
  // Without role info there is no level to compare, so no commission is offered.
  if (!PlayerDataManager::S().RoleInfo()) return {};
  const int32_t level = PlayerDataManager::S().RoleLevel();
  return FindRows<row::BattleCommission>([&](const row::BattleCommission& commission) {
    // Both level bounds are inclusive, and an empty list of unlock conditions passes. No
    // adventurer is handed on, so MatchCondition works with a risker id of 0.
    return commission.MinLevel <= level && level <= commission.MaxLevel &&
           std::ranges::all_of(commission.CommissionUnlockConditionID, [](int32_t id) { return MatchCondition(id); });
  });
}

int32_t ConfigMgrHelp::GetCommissionLimit() {
  constexpr int32_t kAsGoodAsNone = 10'000;
  return kAsGoodAsNone;
}

// Looks for an exact limit among the rows of the player's own race: a count of 2 asks for a row
// whose limit is 3.
int32_t ConfigMgrHelp::GetCommissionNextLimit(int32_t count) {
  const auto level = FindRow<row::CityLevel>([&](const row::CityLevel& each) {
    return each.Race == UAppliaction::S().MyRaceType && each.CommissionLimit == count + 1;
  });
  return level ? level->Level : -1;
}

// Views the single id as a span of one, so it follows the rules of the list version: 0 gives an
// empty result, an unknown positive id throws.
ConfigMgrHelp::Rows<row::Monster> ConfigMgrHelp::GetMonsters(int32_t group_id) {
  return GetCommissionMonsters(std::span(&group_id, 1));
}

ConfigMgrHelp::Rows<row::Monster> ConfigMgrHelp::GetCommissionMonsters(std::span<const int32_t> group_ids) {
  return MonstersOfGroups<row::MonsterGroup, row::Monster>(group_ids,
                                                           "groupId not found in MonsterGroup table. groupId: ");
}

ConfigMgrHelp::Rows<row::LevelMonster> ConfigMgrHelp::GetLevelMonsters(int32_t group_id) {
  return GetLevelMonsters(std::span(&group_id, 1));
}

ConfigMgrHelp::Rows<row::LevelMonster> ConfigMgrHelp::GetLevelMonsters(std::span<const int32_t> group_ids) {
  return MonstersOfGroups<row::LevelMonsterGroup, row::LevelMonster>(
      group_ids, "groupId not found in LevelMonsterGroup table. groupId: ");
}

ConfigMgrHelp::Rows<row::LevelThreaten> ConfigMgrHelp::GetMonsterThreatens(Ptr<const row::LevelMonster> monster) {
  return monster ? ExistingRows<row::LevelThreaten>(monster->MonsterThreatenID) : Rows<row::LevelThreaten>();
}

ConfigMgrHelp::Rows<row::LevelSkill> ConfigMgrHelp::GetLevelSkill(std::span<const int32_t> skill_ids) {
  return ExistingRows<row::LevelSkill>(skill_ids);
}

Ptr<const row::CommissionExpect> ConfigMgrHelp::GetCommissionExpect(const row::BattleCommission& commission,
                                                                    std::span<const Shared<RiskerInfoData>> riskers) {
  int64_t power = 0;
  for (const auto& risker : riskers) {
    // Empty places in the team are allowed and add no power.
    if (risker) power += risker->Power();
  }
  const int32_t wanted = commission.StrengthRecommend;
  // The lead is a share of the recommended strength in 1/100000: power 120 against 100 gives
  // 20,000, and power 80 gives -20,000. A recommendation of 0 would divide by zero, so it counts
  // as no lead.
  const float lead = wanted == 0 ? 0 : static_cast<float>(power - wanted) / static_cast<float>(wanted) * kWholeChance;
  return BandOf(&row::CommissionExpect::StrengthContrast, lead, "CommissionExpect table has no data!");
}

Ptr<const row::LevelCommissionWinRate> ConfigMgrHelp::GetLevelWinRate(int32_t rate) {
  return BandOf(&row::LevelCommissionWinRate::WinRate, rate, "LevelCommissionWinRate table has no data!");
}

Ptr<const row::LabourCommissionWinRate> ConfigMgrHelp::GetLabourWinRate(int32_t rate) {
  return BandOf(&row::LabourCommissionWinRate::WinRate, rate, "LabourCommissionWinRate table has no data!");
}

std::string ConfigMgrHelp::GetRecommendTypeWord(ERecommendType type) {
  if (type <= ERecommendType::None) return {};
  // The name of the enum value is part of the text key, as in UI_COMMISSIONLIST_Type_Urgent, so
  // renaming a value also changes the key that is looked up.
  return UAppliaction::S().Item("UI_COMMISSIONLIST_Type_" + EnumExtend::ToString(type));
}

std::string ConfigMgrHelp::GetRecommendTypeWord(const CommissionInfoData& data) {
  return data.IsCommissionDoing() ? std::string() : GetRecommendTypeWord(data.RecommendType());
}

ConfigMgrHelp::CommissionLabel ConfigMgrHelp::GetCommissionInfo(int32_t id, int32_t type) {
  switch (type) {
    case proto::CT_Level_Commission:
      return LabelOfCommission<row::LevelData>(id, "LevelData table not found id: ");
    case proto::CT_Battle_Commission:
      return LabelOfCommission<row::BattleCommission>(id, "BattleCommission table not found id: ");
    case proto::CT_Order_Commission:
      return LabelOfCommission<row::OrderCommission>(id, "OrderCommission table not found id: ");
    // Each type not named above is looked up as labour, so an unexpected type with an unknown id
    // throws with the labour table's message.
    default:
      return LabelOfCommission<row::LabourCommission>(id, "LabourCommission table not found id: ");
  }
}

// The order of the lookups decides when an id stands in several tables: battle wins over level,
// and level over labour. Only a labour row brings its own type, and an id found in none of the
// three is reported as battle.
proto::CommissionType ConfigMgrHelp::GetCommissionTypeById(int32_t id) {
  if (FindRow<row::BattleCommission>(id)) return proto::CT_Battle_Commission;
  if (FindRow<row::LevelData>(id)) return proto::CT_Level_Commission;
  const auto labour = FindRow<row::LabourCommission>(id);
  return labour ? static_cast<proto::CommissionType>(labour->Type) : proto::CT_Battle_Commission;
}

std::string ConfigMgrHelp::GetShowAnim(std::span<const std::string> anims, std::span<const int32_t> weights) {
  return DrawShow<std::string>(anims, weights, "");
}

int32_t ConfigMgrHelp::GetShowTalkId(std::span<const int32_t> talk_ids, std::span<const int32_t> weights) {
  return DrawShow<int32_t>(talk_ids, weights, -1);
}

std::vector<int32_t> ConfigMgrHelp::GetRequisitionQuestList() {
  constexpr int32_t kRequisition = 3;
  std::vector<int32_t> ids;
  for (const auto quest : AllRows<row::QuestBase>()) {
    if (quest->TypeOrigin == kRequisition) ids.push_back(quest->ID);
  }
  return ids;
}

}  // namespace game
