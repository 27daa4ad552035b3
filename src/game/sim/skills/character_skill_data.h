#pragma once

#include <span>
#include <vector>

#include "game/config/tables/rows/combat_rows.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game::sim {

// Adds up happenings of one kind until every threshold of a trigger condition is met.
class TriggerEvent {
 public:
  explicit TriggerEvent(const row::TriggerCondition& condition)
      : condition_(&condition), value_(condition.ConditionNum.size()) {}

  // Returns whether it fired, and then counts from zero again.
  bool FireWatchEvent(proto::SkillTriggerConditionType type, std::span<const int32_t> value);
  void Reset();

 private:
  Ptr<const row::TriggerCondition> condition_;
  std::vector<int64_t> value_;
};

// A skill that a character knows, and the watches that release it automatically.
struct CharacterSkillData {
  explicit CharacterSkillData(const row::Skill& config);

  // Stops at the first watch that fires.
  bool FireWatchEvent(proto::SkillTriggerConditionType type, std::span<const int32_t> value);
  void Reset();

  int32_t SkillID;
  Ptr<const row::Skill> Config;
  std::vector<Ptr<const row::TriggerCondition>> Triggers;
  std::vector<TriggerEvent> EventWatches;
};

}  // namespace game::sim
