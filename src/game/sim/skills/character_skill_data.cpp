/*
 * Builds a skill's watches from its config row, then offers each happening to them in that order;
 * the ones after a watch that fires do not count it.
 */
#include "game/sim/skills/character_skill_data.h"

#include <algorithm>

#include "game/config/rows.h"

namespace game::sim {

bool TriggerEvent::FireWatchEvent(proto::SkillTriggerConditionType type, std::span<const int32_t> value) {
  if (type != condition_->TriggerConditionType) return false;
  for (size_t i = 0; i < std::min(value.size(), value_.size()); ++i) value_[i] += value[i];
  // With thresholds 3 and 10, counts of 5 and 9 do not fire; 5 and 10 do, and the surplus 2 is
  // lost in the reset.
  if (!std::ranges::equal(value_, condition_->ConditionNum, std::greater_equal<>())) return false;
  Reset();
  return true;
}

void TriggerEvent::Reset() { std::ranges::fill(value_, 0); }

CharacterSkillData::CharacterSkillData(const row::Skill& config) : SkillID(config.ID), Config(&config) {
  for (const int32_t id : config.TriggerConditionId) {
    // Ids that are not positive or have no row are skipped, which keeps Triggers and EventWatches
    // parallel.
    const auto condition = id > 0 ? FindRow<row::TriggerCondition>(id) : nullptr;
    if (!condition) continue;
    Triggers.push_back(condition);
    EventWatches.emplace_back(*condition);
  }
}

bool CharacterSkillData::FireWatchEvent(proto::SkillTriggerConditionType type, std::span<const int32_t> value) {
  return std::ranges::any_of(EventWatches, [&](TriggerEvent& watch) { return watch.FireWatchEvent(type, value); });
}

void CharacterSkillData::Reset() {
  for (TriggerEvent& watch : EventWatches) watch.Reset();
}

}  // namespace game::sim
