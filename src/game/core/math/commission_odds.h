// The arithmetic of commission outcomes that the client previews and the server decides with: a level commission's
// result for a team, a labour commission's success rate, how a rate reads, and the verdict a rate gives. Both sides
// link this one copy, so what the detail window promises is what the server plays.
//
// Rates are in 1/100000: 100000 is certain success. Nothing here keeps state; the tables are read as they stand.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"

namespace game {

class TableStore;

inline constexpr int32_t kCertainRate = 100'000;

// "100.0%" for 100000: rate x 100 / 100000, one decimal.
std::string FormatWinRate(int32_t rate);

// ----- Level commissions -----

// One slot of a team as the level reckoning sees it. An empty slot has id 0.
struct LevelTeamMember {
  int64_t id = 0;
  int32_t level = 0;
  int32_t power = 0;
  int32_t career = 0;
  std::vector<int32_t> level_skills;  // ids of LevelSkill rows, in order

  bool Present() const { return id != 0; }
};

// An adventurer's record as it stands, for either side: level and power from its properties. None gives an empty slot.
LevelTeamMember LevelMemberOf(const proto::RiskerInfo* risker);
// The value of a property in the record's list; 0 where it has none.
int32_t PropertyOf(const proto::RiskerInfo& risker, int32_t property_type);

// The result of a won level commission for this team: duration, gold, city experience, adventure points, each slot's
// experience, the win rate and the skills that took effect. False with an empty result without the level's row; false
// also when an effect asks to stop (none does today).
bool PreviewLevelSuccess(const TableStore& tables, engine::Ptr<const row::LevelData> level,
                         std::span<const LevelTeamMember> team, proto::LevelCommissionResult& result);
// What a lost level commission pays. False with an empty result without the level's row.
bool PreviewLevelFailure(engine::Ptr<const row::LevelData> level, std::span<const LevelTeamMember> team,
                         proto::LevelCommissionResult& result);

// The steps of PreviewLevelSuccess, for those that need one alone.
// The level's own amounts before any skill: its time, gold, city experience, adventure points, each slot's experience
// ({0, 0} for an empty one) and a rate of 0.
void calcBaseResult(const row::LevelData& level, std::span<const LevelTeamMember> team,
                    proto::LevelCommissionResult& result);
// The win rate from the accumulated skill rate and pressures; leaves `result.win_rate` as it is without the level's
// LevelWinRate row. Runs the threat filter first.
void calcWinRate(const TableStore& tables, const row::LevelData& level, std::span<const LevelTeamMember> team,
                 proto::LevelCommissionResult& result);
// The team's fighting strength part of the win rate, before its cap; 0 without a rate row.
int32_t calcRiskerWinRate(const row::LevelData& level, engine::Ptr<const row::LevelWinRate> rates,
                          std::span<const LevelTeamMember> team);
// Drops the threat counters that outnumber what the level's monsters pose, from the end of the list.
void filterThreaten(const TableStore& tables, const row::LevelData& level, proto::LevelCommissionResult& result);
bool isRiskerLevelEnough(const row::LevelData& level, const LevelTeamMember& member);

// ----- Labour commissions -----

enum class LabourKind {
  Celebration,    // any one adventurer makes it certain
  TotalCapacity,  // the team's summed ability against one target
  PerSlot,        // each slot's ability against its own target
};

// One slot of a labour team; an empty slot has id 0. `property` gives the adventurer's property of a type.
struct LabourTeamMember {
  int64_t id = 0;
  std::function<int32_t(int32_t property_type)> property;

  bool Present() const { return id != 0 && property; }
};

// An empty slot for none. The member reads the record, which must outlive it.
LabourTeamMember LabourMemberOf(const proto::RiskerInfo* risker);

struct LabourOdds {
  int32_t win_rate = 0;
  std::vector<float> capacity_ratio;  // per slot, or one for the whole team
};

// The rate row for a value (ability over target, in 1/100000), from rows whose thresholds ascend: the first row up to
// its threshold, else the row before the first that reaches the value, else the last. None without rows.
engine::Ptr<const row::LabourCommissionWinRate> LabourRateRow(
    std::span<const engine::Ptr<const row::LabourCommissionWinRate>> rows, float value);
// The rate a row stands for; 0 for none.
int32_t LabourRateOf(const TableStore& tables, float value);
// value / need in single precision; 0 where nothing is needed.
float LabourRatio(int32_t value, int32_t need);
// The team's summed property TargetNum[0] over TargetNum[1]; 0 without a target or a divisor.
float LabourTotalCapacity(const row::LabourCommissionTarget& target, std::span<const LabourTeamMember> team);
// The rate one adventurer brings to slot `slot`: 0 for an empty slot or one that asks no property (0 or -1). Adds the
// slot's ratio to `ratios` where given and the slot asks something.
int32_t LabourSlotRate(const TableStore& tables, const row::LabourCommissionTarget& target,
                       const LabourTeamMember& member, int slot, std::vector<float>* ratios);
// The success rate of a labour commission for this team. Without a present member, or (for a life commission)
// without its target row, the rate is 0.
LabourOdds PreviewLabour(const TableStore& tables, LabourKind kind,
                         engine::Ptr<const row::LabourCommissionTarget> target, std::span<const LabourTeamMember> team);

// ----- The verdict -----

struct CommissionVerdict {
  bool win = false;
  int32_t win_rate = 0;
};
// A draw `roll` uniform in [0, 100000) wins when it falls under the rate: a rate of 0 never wins, 100000 always does.
CommissionVerdict DecideCommission(int32_t win_rate, int32_t roll);

}  // namespace game
