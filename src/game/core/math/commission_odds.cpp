/*
 * Works out what a commission would yield and how likely it is to succeed, from table rows and the
 * team sent. For a level, PreviewLevelSuccess sets the base values, lets each skill effect change
 * the shared result through the controller its EffectID picks, then turns the collected counters
 * into a win rate and applies the limits. For labour, the team's properties are divided by the
 * target's needs, and the ratio picks a rate from a table. DecideCommission compares the final
 * rate with a roll.
 */
#include "game/core/math/commission_odds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/table_store.h"

namespace game {

using engine::Ptr;

// A rate of kCertainRate gives "100.0%", and half of it "50.0%".
std::string FormatWinRate(int32_t rate) {
  return fmt::format("{:.1f}%", static_cast<float>(rate) * 100.f / static_cast<float>(kCertainRate));
}

// ----- Level commissions -----

namespace {

bool HasSkill(const proto::LevelCommissionResult& result, int32_t skill_id) {
  return std::ranges::find(result.team_buff_skill_ids(), skill_id) != result.team_buff_skill_ids().end();
}

// Keeps the ids unique: a skill with several effects, or one that two members share, comes here
// more than once.
void RecordSkill(proto::LevelCommissionResult& result, int32_t skill_id) {
  if (!HasSkill(result, skill_id)) result.add_team_buff_skill_ids(skill_id);
}

// c = 0 always; c > 0 for levels of at least c seconds; c < 0 for levels of at most -c.
bool DurationAllows(const row::LevelData& level, int32_t condition) {
  if (condition == 0) return true;
  // The bounds are included: a level of 3600 seconds passes both 3600 and -3600, but not 3601.
  return condition > 0 ? level.BaseTime >= condition : level.BaseTime <= -condition;
}

// Mode 1 adds the value itself, mode 2 that share in 1/100000 of the base.
int32_t Amount(int32_t mode, int32_t value, int32_t base) {
  if (mode == 1) return value;
  // The share is of the table's base, not of the running total, so bonuses add up and do not
  // compound: 25000 of a base of 200 gives 50, whatever came before.
  if (mode == 2) return engine::ToInt(static_cast<float>(base) * (static_cast<float>(value) / 100000.f));
  return 0;
}

// Calls `each` with every threat id above 0 that the level's monsters pose, monster by monster; stops where it
// returns true.
template <class Each>
void ForEachPosedThreat(const TableStore& tables, const row::LevelData& level, Each&& each) {
  // `each` gets the monster's whole row and reads the threats from it. A monster listed twice is
  // visited twice, which filterThreaten counts on.
  for (int32_t group_id : level.MonsterGroupID) {
    if (group_id == 0) continue;
    auto group = tables.GetConfigByID<row::LevelMonsterGroup>(group_id);
    if (!group) {
      // A missing row is logged and passed over, so the remaining groups still count.
      engine::LogError("找不到关卡委托怪物组LevelMonsterGroup: {}", group_id);
      continue;
    }
    for (int32_t monster_id : group->MonsterID) {
      if (monster_id == 0) continue;
      auto monster = tables.GetConfigByID<row::LevelMonster>(monster_id);
      if (!monster) {
        engine::LogError("找不到关卡委托怪物LevelMonster: {}", monster_id);
        continue;
      }
      if (each(*monster)) return;
    }
  }
}

// What one effect can see and change. It holds references only and is meant to last for a single
// exec; `result` is shared by the effects of the whole team, and each adds to what earlier ones
// left there.
struct LevelEffectCall {
  const TableStore& tables;
  std::span<const LevelTeamMember> team;
  const LevelTeamMember& owner;
  const row::LevelData& level;
  const row::LevelSkill& skill;
  const row::LevelSkillEffect& effect;
  proto::LevelCommissionResult& result;

  // What an index stands for differs from one controller to the next.
  int32_t Num(size_t index) const { return effect.EffectNum.Or(index); }
};

}  // namespace

// What one kind of level-skill effect does to the result. True asks the reckoning to stop.
class LevelSkillEffectController {
 public:
  virtual ~LevelSkillEffectController() = default;
  // Controllers have no fields, because EffectControllers keeps one instance of each for all
  // calls. PreviewLevelSuccess gives up and returns false as soon as one returns true.
  virtual bool exec(const LevelEffectCall& call) const = 0;
};

// Fills place 0, so that an EffectID can serve directly as the index.
class LevelSkillEffectNoneController final : public LevelSkillEffectController {
 public:
  bool exec(const LevelEffectCall&) const override { return false; }
};

class LevelSkillEffectDurationController final : public LevelSkillEffectController {
 public:
  // Both tests are strict, so a condition of 0 never applies.
  bool exec(const LevelEffectCall& call) const override {
    // Entry 0 is the condition and entry 1 the seconds to add. Unlike in DurationAllows the bound
    // is left out: 3600 needs a level of at least 3601 seconds, and -3600 one of at most 3599.
    const int32_t condition = call.Num(0);
    const bool applies = condition >= 1 ? call.level.BaseTime > condition : call.level.BaseTime < std::abs(condition);
    if (applies) call.result.set_duration(call.result.duration() + call.Num(1));
    // Recorded whether or not the condition held, unlike in the gold, experience and win rate
    // effects.
    RecordSkill(call.result, call.skill.ID);
    return false;
  }
};

// Entry 0 is the duration condition, entry 1 the mode and entry 2 the value for Amount. The total
// may pass MaxGold here, since the limit comes after the last effect.
class LevelSkillEffectGoldController final : public LevelSkillEffectController {
 public:
  bool exec(const LevelEffectCall& call) const override {
    if (!DurationAllows(call.level, call.Num(0))) return false;
    call.result.set_gold(call.result.gold() + Amount(call.Num(1), call.Num(2), call.level.BaseGold));
    RecordSkill(call.result, call.skill.ID);
    return false;
  }
};

// Reads its entries as the gold effect does, but works on BaseCityExp.
class LevelSkillEffectCityExpController final : public LevelSkillEffectController {
 public:
  bool exec(const LevelEffectCall& call) const override {
    if (!DurationAllows(call.level, call.Num(0))) return false;
    call.result.set_city_exp(call.result.city_exp() + Amount(call.Num(1), call.Num(2), call.level.BaseCityExp));
    RecordSkill(call.result, call.skill.ID);
    return false;
  }
};

class LevelSkillEffectWinRateController final : public LevelSkillEffectController {
 public:
  bool exec(const LevelEffectCall& call) const override {
    if (!DurationAllows(call.level, call.Num(0))) return false;
    // The sum gathered here is only one part of the rate: calcWinRate reads it back and replaces
    // it with the total.
    call.result.set_win_rate(call.result.win_rate() + call.Num(1));
    RecordSkill(call.result, call.skill.ID);
    return false;
  }
};

class LevelSkillEffectExpController final : public LevelSkillEffectController {
 public:
  static constexpr int32_t kWholeTeam = 2;

  bool exec(const LevelEffectCall& call) const override {
    if (!DurationAllows(call.level, call.Num(0))) return false;
    // A target other than kWholeTeam changes nothing and leaves the skill unrecorded.
    if (call.Num(1) != kWholeTeam) return false;
    RecordSkill(call.result, call.skill.ID);
    const int32_t amount = Amount(call.Num(2), call.Num(3), call.level.BasePeopleExp);
    // Goes through the entries that FillExperience made, so that call must come first; it raises
    // those whose id belongs to a present member.
    for (auto& entry : *call.result.mutable_riskers_exp()) {
      const bool in_team = std::ranges::any_of(
          call.team, [&](const LevelTeamMember& member) { return member.Present() && member.id == entry.risker_id(); });
      if (in_team) entry.set_exp(entry.exp() + amount);
    }
    return false;
  }
};

// Race and terrain: an entry equal to the level's own, or -1 for any, adds a pressure; nothing is read after a -1.
class LevelSkillEffectPressureController : public LevelSkillEffectController {
 protected:
  // For a level value of 3, the entries 3, -1, 5 add two pressures: one for 3 and one for any,
  // after which 5 is not read. How many there are does not change the odds, as calcWinRate only
  // asks whether the list is empty.
  static void Press(const LevelEffectCall& call, size_t entries, int32_t level_value,
                    google::protobuf::RepeatedPtrField<proto::LevelCommisionPressure>& pressures) {
    for (size_t i = 0; i < entries; ++i) {
      const int32_t entry = call.Num(i);
      if (entry == 0) continue;
      if (entry != level_value && entry != -1) continue;
      auto& pressure = *pressures.Add();
      pressure.set_risker_id(call.owner.id);
      pressure.set_skill_id(call.skill.ID);
      pressure.set_effect_id(call.effect.ID);
      pressure.set_is_all(entry == -1);
      pressure.set_target_id(entry);
      if (entry == -1) return;
    }
  }
};

class LevelSkillEffectRaceController final : public LevelSkillEffectPressureController {
 public:
  bool exec(const LevelEffectCall& call) const override {
    Press(call, 3, call.level.MonsterRaceType, *call.result.mutable_race_pressure());
    return false;
  }
};

class LevelSkillEffectTerrainController final : public LevelSkillEffectPressureController {
 public:
  bool exec(const LevelEffectCall& call) const override {
    Press(call, 4, call.level.TerrainType, *call.result.mutable_terrain_pressure());
    return false;
  }
};

class LevelSkillEffectThreatenController final : public LevelSkillEffectController {
 public:
  // One call adds at most one counter: the first monster's threat that one of the entries names.
  bool exec(const LevelEffectCall& call) const override {
    // The entries are tried in their own order, whatever the order of the monsters: with entries 7
    // and 9 against monsters that pose 9 and then 7, the counter is for 7. An entry of -1 does not
    // mean any threat here; it is skipped.
    for (size_t i = 0; i < 4; ++i) {
      const int32_t entry = call.Num(i);
      if (entry == -1 || entry == 0) continue;
      bool found = false;
      ForEachPosedThreat(call.tables, call.level, [&](const row::LevelMonster& monster) {
        found = std::ranges::find(monster.MonsterThreatenID, entry) != monster.MonsterThreatenID.end();
        return found;
      });
      if (!found) continue;
      auto& threat = *call.result.add_threaten_pressure();
      threat.set_risker_id(call.owner.id);
      threat.set_skill_id(call.skill.ID);
      threat.set_threaten_id(entry);
      return false;
    }
    return false;
  }
};

class LevelSkillEffectJobUnionController final : public LevelSkillEffectController {
 public:
  bool exec(const LevelEffectCall& call) const override {
    // Recorded before the entries are looked at, so the skill is listed even when no career
    // matches.
    RecordSkill(call.result, call.skill.ID);
    for (size_t i = 0; i < 4; ++i) {
      const int32_t entry = call.Num(i);
      if (entry == 0) continue;
      const bool all = entry == -1;
      // The owner is part of the team, so its own career can match too. Each matching entry adds
      // one union, however many members have that career.
      const bool matched = all || std::ranges::any_of(call.team, [&](const LevelTeamMember& member) {
                             return member.Present() && member.career == entry;
                           });
      if (!matched) continue;
      auto& union_entry = *call.result.add_job_union();
      union_entry.set_risker_id(call.owner.id);
      union_entry.set_skill_id(call.skill.ID);
      union_entry.set_effect_id(call.effect.ID);
      union_entry.set_is_all(all);
      // An entry for any career has no job to name, and what follows it is not read.
      if (all) return false;
      union_entry.set_job(entry);
    }
    return false;
  }
};

// Changes nothing in the result, but has to hold its place in the array so that the next id stays
// right.
class LevelSkillEffectExtraRewardController final : public LevelSkillEffectController {
 public:
  bool exec(const LevelEffectCall&) const override { return false; }
};

namespace {

// By EffectID.
const std::array<std::unique_ptr<const LevelSkillEffectController>, 11>& EffectControllers() {
  // The order is the contract with the tables: Duration is 1, Exp 2, Gold 3, and CityExp comes
  // last at 10. Moving one would give its rows to another controller; a new one goes at the end,
  // with the size raised in both types.
  static const std::array<std::unique_ptr<const LevelSkillEffectController>, 11> controllers{
      std::make_unique<LevelSkillEffectNoneController>(),     std::make_unique<LevelSkillEffectDurationController>(),
      std::make_unique<LevelSkillEffectExpController>(),      std::make_unique<LevelSkillEffectGoldController>(),
      std::make_unique<LevelSkillEffectWinRateController>(),  std::make_unique<LevelSkillEffectRaceController>(),
      std::make_unique<LevelSkillEffectTerrainController>(),  std::make_unique<LevelSkillEffectThreatenController>(),
      std::make_unique<LevelSkillEffectJobUnionController>(), std::make_unique<LevelSkillEffectExtraRewardController>(),
      std::make_unique<LevelSkillEffectCityExpController>(),
  };
  return controllers;
}

void FillExperience(std::span<const LevelTeamMember> team, int32_t exp, proto::LevelCommissionResult& result) {
  for (const auto& member : team) {
    // The entry is added before the test, so an empty place gets a blank one and the entries line
    // up with the team.
    auto& entry = *result.add_riskers_exp();
    if (!member.Present()) continue;
    entry.set_risker_id(member.id);
    entry.set_exp(exp);
  }
}

}  // namespace

int32_t PropertyOf(const proto::RiskerInfo& risker, int32_t property_type) {
  for (const auto& property : risker.properties()) {
    // The first property of the type counts; a risker without it gets 0.
    if (property.type() == property_type) return property.value();
  }
  return 0;
}

LevelTeamMember LevelMemberOf(const proto::RiskerInfo* risker) {
  if (!risker) return {};
  return {.id = risker->risker_id(),
          .level = PropertyOf(*risker, proto::RPT_Level),
          .power = PropertyOf(*risker, proto::RPT_Power),
          .career = risker->career(),
          .level_skills = {risker->level_skills().begin(), risker->level_skills().end()}};
}

// Decides only whether a member's own skills work. One below the level still gets experience,
// counts in calcRiskerWinRate and can match another's career entry.
bool isRiskerLevelEnough(const row::LevelData& level, const LevelTeamMember& member) {
  return member.Present() && member.level >= level.CommissionLevel;
}

void calcBaseResult(const row::LevelData& level, std::span<const LevelTeamMember> team,
                    proto::LevelCommissionResult& result) {
  result.set_duration(level.BaseTime);
  result.set_gold(level.BaseGold);
  // Needed because FillExperience appends: a result used before would otherwise keep its old
  // entries.
  result.clear_riskers_exp();
  FillExperience(team, level.BasePeopleExp, result);
  result.set_win_rate(0);
  result.set_city_exp(level.BaseCityExp);
  result.set_adventure_point(level.BaseAdventurePoint);
}

bool PreviewLevelSuccess(const TableStore& tables, Ptr<const row::LevelData> level,
                         std::span<const LevelTeamMember> team, proto::LevelCommissionResult& result) {
  // Cleared before the test, so a missing level leaves an empty result and not an old one.
  result.Clear();
  if (!level) return false;
  calcBaseResult(*level, team, result);

  const auto& controllers = EffectControllers();
  for (const auto& member : team) {
    if (!isRiskerLevelEnough(*level, member)) continue;
    for (int32_t skill_id : member.level_skills) {
      auto skill = tables.GetConfigByID<row::LevelSkill>(skill_id);
      // Unknown skills and effects are passed over without a message, and the rest of the team's
      // still apply.
      if (!skill) continue;
      for (int32_t effect_id : skill->LevelSkillEffectID) {
        auto effect = tables.GetConfigByID<row::LevelSkillEffect>(effect_id);
        if (!effect) continue;
        // The id comes from a table and is used as an index, so one outside the array is skipped.
        if (effect->EffectID < 0 || effect->EffectID >= static_cast<int32_t>(controllers.size())) continue;
        const LevelEffectCall call{tables, team, member, *level, *skill, *effect, result};
        if (controllers[effect->EffectID]->exec(call)) return false;
      }
    }
  }

  // Has to follow the last effect, since it counts the pressures, counters and unions that the
  // effects have collected.
  calcWinRate(tables, *level, team, result);
  // Limits are applied once, at the end. With a base of 100, effects of +80 and -20 and a MaxGold
  // of 150, the total of 160 becomes 150; a limit after each effect would have given 130.
  result.set_duration(std::max(result.duration(), level->MinTime));
  result.set_city_exp(std::min(result.city_exp(), level->MaxCityExp));
  for (auto& entry : *result.mutable_riskers_exp()) entry.set_exp(std::min(entry.exp(), level->MaxPeopleExp));
  result.set_gold(std::min(result.gold(), level->MaxGold));
  return true;
}

// Takes the failure values as they stand: skills play no part, and neither limits nor a win rate
// are set.
bool PreviewLevelFailure(Ptr<const row::LevelData> level, std::span<const LevelTeamMember> team,
                         proto::LevelCommissionResult& result) {
  result.Clear();
  if (!level) return false;
  result.set_gold(level->FailGold);
  result.set_city_exp(level->FailCityExp);
  FillExperience(team, level->FailPeoplelExp, result);
  result.set_adventure_point(level->FailAdventurePoint);
  return true;
}

int32_t calcRiskerWinRate(const row::LevelData& level, Ptr<const row::LevelWinRate> rates,
                          std::span<const LevelTeamMember> team) {
  if (!rates) return 0;
  const auto present = std::ranges::count_if(team, &LevelTeamMember::Present);
  // One person's share of the base rate: 60000 for 3 people is 20000 each, so two present start at
  // 40000. A BasePeopleNum of 0 gives no share instead of a division by zero.
  const float step =
      level.BasePeopleNum == 0 ? 0.f : static_cast<float>(level.BaseWinRate) / static_cast<float>(level.BasePeopleNum);
  int32_t rate = engine::ToInt(static_cast<float>(present) * step);
  for (const auto& member : team) {
    if (!member.Present()) continue;
    const int32_t difference = member.power - level.StrengthRecommend;
    const bool above = difference >= 0;
    const int32_t num = above ? rates->FightUpWinRateNum : rates->FightUnderWinRateNum;
    const int32_t unit = above ? rates->FightUpWinRateUnit : rates->FightUnderWinRateUnit;
    // Rounds up, which favours the team on both sides. With a unit of 100, a member 150 above the
    // recommended strength counts as two steps up, and one 150 below as a single step down.
    const float steps = unit == 0 ? 0.f : std::ceil(static_cast<float>(difference) / static_cast<float>(unit));
    const float moved = static_cast<float>(rate) + static_cast<float>(engine::ToInt(static_cast<float>(num) * steps));
    // The floor of minus one share holds after each member, so a strong member who follows weak
    // ones climbs from the floor and not from a deeper total.
    rate = engine::ToInt(std::max(-step, moved));
  }
  return rate;
}

// Lets no threat be countered more often than the monsters pose it. With two monsters posing
// threat 7 and three counters for it, the last counter is removed.
void filterThreaten(const TableStore& tables, const row::LevelData& level, proto::LevelCommissionResult& result) {
  std::map<int32_t, int> posed;
  ForEachPosedThreat(tables, level, [&](const row::LevelMonster& monster) {
    for (int32_t threat : monster.MonsterThreatenID) {
      if (threat > 0) ++posed[threat];
    }
    // False keeps the walk going, so that each monster is counted.
    return false;
  });
  std::map<int32_t, int> countered;
  for (const auto& entry : result.threaten_pressure()) ++countered[entry.threaten_id()];
  auto& entries = *result.mutable_threaten_pressure();
  for (auto [threat, count] : countered) {
    auto found = posed.find(threat);
    if (found == posed.end()) continue;
    int surplus = count - found->second;
    // Runs backwards so that erasing shifts only entries already looked at, and so that the
    // counters added first are the ones kept.
    for (int i = entries.size() - 1; i >= 0 && surplus > 0; --i) {
      if (entries[i].threaten_id() != threat) continue;
      entries.erase(entries.begin() + i);
      --surplus;
    }
  }
}

void calcWinRate(const TableStore& tables, const row::LevelData& level, std::span<const LevelTeamMember> team,
                 proto::LevelCommissionResult& result) {
  auto rates = tables.GetConfigByID<row::LevelWinRate>(level.LevelWinRateID);
  // Without a row of rates, win_rate stays the plain sum from the skills.
  if (!rates) return;
  // Comes before the sum because the number of counters left is multiplied below.
  filterThreaten(tables, level, result);
  const int32_t skills = result.win_rate();
  // Only the top is limited here: a weak team can make this part negative and use up what the
  // other parts bring.
  const int32_t fight = std::min(rates->FightWinRateMax, calcRiskerWinRate(level, rates, team));
  const int32_t race = result.race_pressure().empty() ? 0 : std::min(rates->RaceWinRateMax, rates->RaceWinRateUnit);
  const int32_t terrain =
      result.terrain_pressure().empty() ? 0 : std::min(rates->TerrainWinRateMax, rates->TerrainWinRateUnit);
  // With a unit of 5000 and a limit of 12000, three counters give 12000 and not 15000.
  const int32_t threats =
      std::min(rates->SolveThreatenWinRateMax, rates->SolveThreatenWinRateUnit * result.threaten_pressure_size());
  const int32_t jobs = std::min(rates->ProfessionWinRateMax, rates->ProfessionWinRateUnit * result.job_union_size());
  // The parts are limited one by one above and their total here, between 0 and the level's
  // MaxWinRate.
  result.set_win_rate(std::max(0, std::min(level.MaxWinRate, skills + fight + race + terrain + threats + jobs)));
}

// ----- Labour commissions -----

LabourTeamMember LabourMemberOf(const proto::RiskerInfo* risker) {
  if (!risker) return {};
  // The function keeps the pointer and reads the property when asked, so the risker must outlive
  // the member. LevelMemberOf reads its numbers at once.
  return {risker->risker_id(), [risker](int32_t type) { return PropertyOf(*risker, type); }};
}

// Expects the rows in rising order of CapacityDvalue and gives the last one strictly below the
// value. With rows at 0, 50000 and 100000, a value of 50000 still gets the first row and 50001 the
// second. A value at or below the first row gets that row.
Ptr<const row::LabourCommissionWinRate> LabourRateRow(std::span<const Ptr<const row::LabourCommissionWinRate>> rows,
                                                      float value) {
  if (rows.empty()) return nullptr;
  if (value <= static_cast<float>(rows.front()->CapacityDvalue)) return rows.front();
  for (size_t i = 1; i < rows.size(); ++i) {
    if (static_cast<float>(rows[i]->CapacityDvalue) >= value) return rows[i - 1];
  }
  return rows.back();
}

int32_t LabourRateOf(const TableStore& tables, float value) {
  const auto rows = tables.GetConfigs<row::LabourCommissionWinRate>();
  auto found = LabourRateRow(rows, value);
  return found ? found->WinRate : 0;
}

float LabourRatio(int32_t value, int32_t need) {
  // A need of 0 gives a ratio of 0, so a target without a need earns nothing.
  return need == 0 ? 0.f : static_cast<float>(value) / static_cast<float>(need);
}

// Adds up one property over the team and divides by the need once: 300 and 450 against 1000 give
// 0.75. Entry 0 of TargetNum names the property and entry 1 the need.
float LabourTotalCapacity(const row::LabourCommissionTarget& target, std::span<const LabourTeamMember> team) {
  const int32_t property = target.TargetNum.Or(0);
  int32_t sum = 0;
  for (const auto& member : team) {
    if (member.Present()) sum += member.property(property);
  }
  return LabourRatio(sum, target.TargetNum.Or(1));
}

int32_t LabourSlotRate(const TableStore& tables, const row::LabourCommissionTarget& target,
                       const LabourTeamMember& member, int slot, std::vector<float>* ratios) {
  if (!member.Present() || slot < 0) return 0;
  const size_t index = static_cast<size_t>(slot);
  // TargetNum holds a pair for each slot, the property and then its need: slot 1 reads entries 2
  // and 3.
  const int32_t property = target.TargetNum.Or(2 * index);
  // A slot that asks for no property brings no rate and reports no ratio.
  if (property == 0 || property == -1) return 0;
  const float ratio = LabourRatio(member.property(property), target.TargetNum.Or(2 * index + 1));
  if (ratios) ratios->push_back(ratio);
  // Rows are compared in 1/100000, so 450 of a needed 600 looks up 75000.
  const int32_t rate = LabourRateOf(tables, std::ceil(ratio * 100000.f));
  return std::min(rate, target.MaxWinRate.Or(index));
}

LabourOdds PreviewLabour(const TableStore& tables, LabourKind kind, Ptr<const row::LabourCommissionTarget> target,
                         std::span<const LabourTeamMember> team) {
  LabourOdds odds;
  if (std::ranges::none_of(team, &LabourTeamMember::Present)) return odds;
  // Handled before the target is tested, because this kind needs none: one member present is
  // enough for certainty.
  if (kind == LabourKind::Celebration) {
    odds.win_rate = kCertainRate;
    return odds;
  }
  if (!target) return odds;
  if (kind == LabourKind::TotalCapacity) {
    const float capacity = LabourTotalCapacity(*target, team);
    odds.capacity_ratio.push_back(capacity);
    odds.win_rate = LabourRateOf(tables, capacity * 100000.f);
    return odds;
  }
  // The place in the team selects the demand, so an empty place keeps its number and those after
  // it do not move up. The slots' rates add up: 30000 and 25000 make 55000.
  for (size_t slot = 0; slot < team.size(); ++slot) {
    if (team[slot].Present()) {
      odds.win_rate += LabourSlotRate(tables, *target, team[slot], static_cast<int>(slot), &odds.capacity_ratio);
    } else {
      odds.capacity_ratio.push_back(0.f);
    }
  }
  return odds;
}

// ----- The verdict -----

CommissionVerdict DecideCommission(int32_t win_rate, int32_t roll) {
  // The comparison is strict, so with rolls from 0 to kCertainRate - 1 a rate of 0 cannot win and
  // one of kCertainRate cannot lose.
  return {.win = roll < win_rate, .win_rate = win_rate};
}

}  // namespace game
