/*
 * Applies one effect to one character through a handler picked by the effect's exact class. For
 * damage, GetValue turns the configured number into a signed amount, CalFightResult takes it
 * through immunity, defence, miss and critical hit, and the rest is taken from the target's
 * health. AddBuff starts a further releaser that carries the buff's row, and RemoveBuff later
 * walks the releasers and reads that row back. Property and lock changes go through the releaser,
 * with a flag that says whether it must undo them when it ends.
 */
#include "game/sim/skills/effect_base_logic.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"
#include "game/core/text/type_name.h"
#include "game/sim/castle_perception.h"
#include "game/sim/skills/effects.h"
#include "game/sim/skills/handler_table.h"
#include "game/sim/units.h"

namespace game::sim {
namespace {

// These bounds hold the factor made from the defender's DamageRate, so the rate alone can neither
// cancel a hit nor turn it into a negative one.
constexpr float kLeastDamageFactor = 0.1f;
constexpr float kGreatestDamageFactor = 10;

// The lowest int32_t has no positive counterpart, so it is first raised by one: -30 gives 30, and
// -2147483648 gives 2147483647 instead of overflowing.
int32_t SizeOfLoss(int32_t negative_amount) { return -std::max(negative_amount, -std::numeric_limits<int32_t>::max()); }

void NormalDamage(const NormalDamageEffect& effect, Character& target, MagicReleaser& releaser) {
  const int32_t amount = EffectBaseLogic::GetValue(effect.valueOf, releaser, effect.Params);
  if (amount >= 0) {
    target.AddHp(amount);
    return;
  }
  const CastlePerception& per = *releaser.Per();
  Character& attacker = releaser.Releaser();
  const DamageResult result =
      EffectBaseLogic::CalFightResult(per, attacker, target, SizeOfLoss(amount), effect.DamageType);
  if (result.Value < 1) return;  // so neither a miss nor an immune hit is shown
  per.View()->ShowDamageResult(result, attacker.ElementView(), target.ElementView());
  target.Damage(attacker, result.Value);
}

void ModifyMP(const ModifyMPEffect& effect, Character& target, MagicReleaser& releaser) {
  const int32_t amount = EffectBaseLogic::GetValue(effect.valueOf, releaser, effect.Params);
  if (amount < 0) {
    target.SubMP(SizeOfLoss(amount));
  } else {
    target.AddMP(amount);
  }
}

// Buffs stack: each application is a releaser of its own.
void AddBuff(const AddBuffEffect& effect, Character& target, MagicReleaser& releaser) {
  // The roll comes before the lookup, so a BuffID without a row is logged only when the chance
  // succeeds.
  if (!Randomer::RandomProbability100000(effect.pro)) return;
  const auto config = FindRow<row::SkillBuff>(effect.BuffID);
  if (!config) return Debuger::LogErrorFormat("BuffID:{0} No found", effect.BuffID);

  // The lifetime comes from the effect, while the interval and the group of effects come from the
  // row, so two effects can apply one buff for different times.
  const ReleaseOptions options{.type = ReleaserType::Buff,
                               .effect_group = config->EffecfGroupID,
                               .trigger_duration = FromMilliseconds(effect.durationTime),
                               .trigger_interval = FromMilliseconds(config->TakeEffectTime)};
  const auto buff = releaser.Per()->CreateReleaser(config->BuffResources, releaser.Releaser(), target, options);
  // RemoveBuff decides by this row; a buff releaser without one would never be dispelled.
  buff->AttachBuffConfig(config);
  target.AttachDisposeWather({*buff, config->BuffDisappearCondition, config->DisappearNum});
}

// The row must permit dispelling and its kind must be asked for: a row of type SBT_Buff stays when
// only DeBuffRemove is 1.
bool Dispels(const RemoveBuffEffect& effect, Ptr<const row::SkillBuff> buff) {
  if (!buff || buff->BuffDispel != 1) return false;
  return (buff->BuffType == proto::SBT_Buff && effect.BuffRemove == 1) ||
         (buff->BuffType == proto::SBT_DeBuff && effect.DeBuffRemove == 1);
}

void RemoveBuff(const RemoveBuffEffect& effect, Character& target, MagicReleaser& releaser) {
  releaser.Per()->State().Each<MagicReleaser>([&](const Shared<MagicReleaser>& other) {
    // Only the target is compared, so buffs are found whoever cast them.
    const bool is_buff_on_target = other->RType == ReleaserType::Buff && other->Target().Index() == target.Index();
    if (is_buff_on_target && Dispels(effect, other->AttachedBuffConfig())) other->Dispel();
    return false;
  });
}

void ModifyProperties(const AddPropertyEffect& effect, Character& target, MagicReleaser& releaser) {
  const bool need_revert = effect.revertType == RevertType::ReleaserDeath;
  const auto add = [&](AddType part, int32_t value) {
    // A zero part is skipped, so an effect with only addAppend set makes one change rather than
    // two.
    if (value != 0) releaser.ModifyProperty(target, effect.property, part, static_cast<float>(value), need_revert);
  };
  add(AddType::Rate, effect.addRateValue);
  add(AddType::Append, effect.addAppend);
}

void DamageImmune(const DamageImmuneEffect& effect, Character& target, MagicReleaser& releaser) {
  const auto lock_for = [&](int32_t immune_type, proto::ActionLockType lock) {
    // kAll passes this test in all three calls below, so 4 sets three locks, 2 sets only the magic
    // one, and a value outside 1 to 4 sets none.
    if (effect.immuneType != immune_type && effect.immuneType != DamageImmuneEffect::kAll) return;
    releaser.Lock(target, lock, effect.revertType == RevertType::ReleaserDeath);
  };
  lock_for(DamageImmuneEffect::kPhysical, proto::ALT_PHYSICS_IMMUNE);
  lock_for(DamageImmuneEffect::kMagic, proto::ALT_MAGIC_IMMUNE);
  lock_for(DamageImmuneEffect::kFixed, proto::ALT_FIXED_IMMUNE);
}

void AddLockEffect(const AddLockTypeEffect& effect, Character& target, MagicReleaser& releaser) {
  const bool need_revert = effect.revertType == RevertType::ReleaserDeath;
  if (effect.IsLock == 1) {
    releaser.Lock(target, effect.lType, need_revert);
  } else {
    releaser.UnLock(target, effect.lType, need_revert);
  }
}

void PlaySkill(const PlaySkillEffect& effect, Character& target, MagicReleaser& releaser) {
  // The target is passed as caster and as target, so the affected character casts the magic on
  // itself and the original caster has no part in it.
  releaser.Per()->CreateReleaser(effect.effectMagicKey, target, target);
}

// `least_share` of the damage gets through any defence.
float PastDefence(int32_t damage, int32_t defence, float least_share) {
  // The subtraction is done in 64 bits because a negative defence could overflow 32. With damage
  // 100 and a least share of 0.1, defence 80 leaves 20, while defence 95 leaves 10 instead of 5.
  return std::max(static_cast<float>(damage) * least_share, static_cast<float>(int64_t{damage} - defence));
}

int32_t DamageTakenBy(const Character& defender, float damage) {
  // A rate of 0 gives a factor of 1. If FromRate yields -0.95, the factor 0.05 is raised to 0.1,
  // and a damage of 45 becomes 4.5, rounded up to 5.
  const float factor = FromRate(defender.FinalValue(proto::DamageRate)) + 1;
  return CeilToInt(damage * std::clamp(factor, kLeastDamageFactor, kGreatestDamageFactor));
}

DamageResult MagicHit(const row::ConstantValue& tuning, const Character& defender, int32_t damage) {
  // Magic has no miss roll and no critical roll, so immunity is the only thing that stops it
  // outright.
  if (defender.Lock.IsLock(proto::ALT_MAGIC_IMMUNE)) return {.Type = proto::EDT_Magic, .IsIgnore = true};
  const float base = PastDefence(damage, defender.FinalValue(proto::MagicDef), tuning.DAMAGE_MAGIC_RATE);
  return {.Type = proto::EDT_Magic, .Value = DamageTakenBy(defender, base)};
}

DamageResult PhysicalHit(const row::ConstantValue& tuning, const Character& attacker, const Character& defender,
                         int32_t damage) {
  constexpr auto kType = proto::EDT_Pyhsical;
  // The order matters: an immune defender can still be reported as missed, and the critical roll
  // is made only for a hit that is neither missed nor ignored.
  if (Randomer::RandomProbability100000(defender.FinalValue(proto::Miss))) return {.Type = kType, .Missed = true};
  if (defender.Lock.IsLock(proto::ALT_PHYSICS_IMMUNE)) return {.Type = kType, .IsIgnore = true};
  const float base = PastDefence(damage, defender.FinalValue(proto::Def), tuning.DAMAGE_PYHSICAL_RATE);
  // The multiple scales what got past the defence: damage 100 against defence 40 with a multiple
  // of 2 gives 120, not 160, before the defender's own factor.
  const float multiple = Randomer::RandomProbability100000(attacker.FinalValue(proto::CRI)) ? tuning.CRT_MUI_RATE : 1;
  return {.Type = kType, .CrtMultiple = multiple, .Value = DamageTakenBy(defender, base * multiple)};
}

}  // namespace

std::string DamageResult::ToString() const {
  return TextUtility::Format("DamageResult T:{0} missed:{1} crtM:{2} val:{3} isgrone:{4}", Type, Missed, CrtMultiple,
                             Value, IsIgnore);
}

void EffectBaseLogic::EffectActive(Character& effect_target, const EffectBase& effect, MagicReleaser& releaser) {
  // Built once, on the first call. The lookup goes by exact class, so a new effect class needs its
  // own function in this list even if it derives from a listed one.
  static const auto kHandlers = HandlerTable<EffectBase, Character&, MagicReleaser&>::Of<
      NormalDamage, ModifyMP, AddBuff, RemoveBuff, ModifyProperties, DamageImmune, AddLockEffect, PlaySkill>();
  const auto handler = kHandlers.Find(effect);
  if (!handler) throw std::runtime_error(fmt::format("Effect [{}] no handler!!!", TypeName(typeid(effect))));
  handler(effect, effect_target, releaser);
}

int32_t EffectBaseLogic::GetValue(proto::EffectDamageEffectType type, const MagicReleaser& releaser, int32_t params) {
  // Rounding goes up for negative shares too: a share of -0.5 of 101 is -50.5 and becomes -50,
  // which the callers take as a loss of 50.
  const auto share_of = [&](int32_t whole) { return CeilToInt(FromRate(params) * static_cast<float>(whole)); };
  switch (type) {
    case proto::EDET_FixedValue:
      return params;
    case proto::EDET_AttackPhysicalDamageRate:
      return share_of(releaser.Releaser().FinalValue(proto::Attack));
    case proto::EDET_AttackMagicDamageRate:
      return share_of(releaser.Releaser().FinalValue(proto::MagicAttack));
    case proto::EDET_AttackHPRate:
      return share_of(releaser.Releaser().HP());
    case proto::EDET_AttackConsumeRate:
      return share_of(releaser.ConsumeValue);
    case proto::EDET_TargetHPRate:
      return share_of(releaser.Target().HP());
    case proto::EDET_TargetMaxHPRate:
      return share_of(releaser.Target().FinalValue(proto::MaxHp));
    default:
      // NormalDamage and ModifyMP count 0 as a gain, so an unlisted type adds nothing and harms
      // nobody.
      return 0;
  }
}

DamageResult EffectBaseLogic::CalFightResult(const CastlePerception& per, const Character& attacker,
                                             const Character& defance, int32_t damage_value,
                                             proto::EffectDamageType damage_type) {
  const row::ConstantValue& tuning = *per.StateView()->ConstValues();
  if (damage_type == proto::EDT_Magic) return MagicHit(tuning, defance, damage_value);
  if (damage_type == proto::EDT_Pyhsical) return PhysicalHit(tuning, attacker, defance, damage_value);
  // Every type other than magic and physical ends here. Its value passes unchanged, without
  // defence, miss, critical hit or the DamageRate factor.
  if (defance.Lock.IsLock(proto::ALT_FIXED_IMMUNE)) return {.Type = damage_type, .IsIgnore = true};
  return {.Type = damage_type, .Value = damage_value};
}

}  // namespace game::sim
