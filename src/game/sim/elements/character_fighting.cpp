// A character in a fight: damage, buffs, skills and their costs.
#include <algorithm>

#include "game/config/rows.h"
#include "game/core/log/debuger.h"
#include "game/sim/castle_perception.h"
#include "game/sim/units.h"

namespace game::sim {

// The events and hurt triggers run before any health is taken, so a skill they release may already
// have changed this character when the blow lands. They also run for a blow that SubHp then
// refuses.
bool Character::Damage(Character& attacker, int32_t damage) {
  attacker.FireEvent(RiskerEventType::Attack);
  FireEvent(RiskerEventType::Hit);
  CheckAutoReleaseSkill(proto::STCT_HurtDamage, {damage});
  CheckAutoReleaseSkill(proto::STCT_Hurt, {1});
  CheckBuffDispose(proto::SBDT_HIT_CLEAR);
  // SubHp refuses the dead, so a further blow does not repeat the death signals below. It returns
  // true for survivors too, hence the second test.
  if (!SubHp(damage, /*can_dead=*/true) || !Dead()) return false;

  // SubHp has already stopped and dropped the tree, so listeners meet a character with no running
  // tree.
  OnDead.Emit(*this, {attacker});
  attacker.FireEvent(RiskerEventType::Killed);
  attacker.CheckAutoReleaseSkill(proto::STCT_Killed, {});
  FireEvent(RiskerEventType::Dead);
  CheckAutoReleaseSkill(proto::STCT_Dead, {});
  return true;
}

void Character::AttcheDeathBuff(MagicReleaser& releaser) { death_attched_buffs_.emplace_back(releaser); }

void Character::ClearDeathBuff() {
  // The list is emptied before the first buff ends, so one attached meanwhile goes into the new
  // list and cannot disturb this loop.
  for (const Ref<MagicReleaser>& buff : std::exchange(death_attched_buffs_, {})) {
    if (buff) buff->ToCompleted();
  }
}

void Character::AttachDisposeWather(DisposeWatcher watch) { dispose_watchers_.push_back(std::move(watch)); }

void Character::CheckBuffDispose(proto::SkillBuffDisposedType type) {
  for (size_t i = 0; i < dispose_watchers_.size(); ++i) {  // ending a buff calls out, so the list may change
    dispose_watchers_[i].Actived(type);
    dispose_watchers_[i].TryToDispose();
  }
  // Erasing waits for the end of the loop, since doing it inside would shift the next watcher into
  // place i and skip it.
  DropExpiredWatchers();
}

void Character::DropExpiredWatchers() { std::erase_if(dispose_watchers_, std::mem_fn(&DisposeWatcher::IsExpired)); }

// The normal attack counts as existing without being in the list, so it needs no learning.
bool Character::SkillExisted(int32_t skill_id) const { return skill_id == NormalAttackID || HasSkill(skill_id); }

bool Character::HasSkill(int32_t skill_id) const {
  return std::ranges::find(skills_, skill_id, &CharacterSkillData::SkillID) != skills_.end();
}

void Character::UpdateSkill(std::span<const int32_t> skill_ids) {
  // Skills that stay keep their data and place: 1, 2, 3 updated with 4, 3 becomes 3, 4. Cool-downs
  // are kept apart, so a skill forgotten and learnt again is still cooling down.
  std::erase_if(skills_, [&](const auto& skill) { return std::ranges::count(skill_ids, skill.SkillID) == 0; });
  AppendSkill(skill_ids);
}

void Character::AppendSkill(std::span<const int32_t> skill_ids) {
  for (const int32_t id : skill_ids) {
    if (HasSkill(id)) continue;
    if (const auto config = FindRow<row::Skill>(id)) {
      skills_.emplace_back(*config);
    } else {
      Debuger::LogErrorFormat("No found:{0} ->SkillID", id);
    }
  }
}

void Character::CheckAutoReleaseSkill(proto::SkillTriggerConditionType type, std::initializer_list<int32_t> value) {
  for (size_t i = 0; i < skills_.size(); ++i) {  // paying can kill, and a death may change the list
    if (!skills_[i].FireWatchEvent(type, value)) continue;
    const row::Skill& config = *skills_[i].Config;
    // A cost of 0 is still a value and releases the skill; only an empty optional holds it back.
    if (const std::optional<int32_t> cost = TryToCalSkillCost(config.ID)) {
      Per()->CreateReleaser(config.SkillResources, *this, *this,
                            {.type = ReleaserType::Magic, .effect_group = config.SkillEffect, .consume_value = *cost});
    }
  }
}

std::optional<int32_t> Character::TryToCalSkillCost(int32_t id) {
  const auto config = FindRow<row::Skill>(id);
  if (!config) return std::nullopt;
  const float share = FromRate(config->SkillConsume);
  const auto share_of = [&](proto::RiskerPropertyType max) {
    return ToInt(share * static_cast<float>(FinalValue(max)));
  };
  switch (config->SkillConsumeType) {
    case proto::SCT_HP:
      return PayHp(config->SkillConsume);
    case proto::SCT_MP:
      return PayMp(config->SkillConsume);
    case proto::SCT_HP_RATE:
      // With a share of 0.5 and a maximum of 100, 40 health is refused, while exactly 50 pays 50
      // and kills.
      return share > HPRate() ? std::nullopt : PayHp(share_of(proto::MaxHp));
    case proto::SCT_MP_RATE:
      return share > MPRate() ? std::nullopt : PayMp(share_of(proto::MaxMp));
    default:
      return 0;
  }
}

std::optional<int32_t> Character::PayHp(int32_t amount) {
  // A free skill must not reach SubHp, which refuses the dead: those triggered by a death are
  // released at 0 health.
  if (amount <= 0) return 0;
  return SubHp(amount, /*can_dead=*/false) ? std::optional(amount) : std::nullopt;
}

std::optional<int32_t> Character::PayMp(int32_t amount) {
  if (amount <= 0) return 0;
  return SubMP(amount) ? std::optional(amount) : std::nullopt;
}

bool Character::IsCdOk(int32_t id, float time, float* skill_cd) const {
  if (skill_cd) *skill_cd = -1;
  if (!cd_times_.contains(id)) return true;
  const auto config = FindRow<row::Skill>(id);
  if (!config) return false;
  if (skill_cd) *skill_cd = FromMilliseconds(config->SkillCoolDown);
  // The moment itself counts as ready: used at 10 with a cool-down of 1500 ms, the skill is ready
  // from 11.5.
  return time >= GetCdTime(id);
}

float Character::GetCdTime(int32_t id) const {
  const auto used = cd_times_.find(id);
  const auto config = FindRow<row::Skill>(id);
  // An unused skill counts as used at -1, which IsCdOk avoids by answering earlier.
  return (used == cd_times_.end() ? -1 : used->second) + (config ? FromMilliseconds(config->SkillCoolDown) : 0);
}

}  // namespace game::sim
