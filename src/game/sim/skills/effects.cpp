/*
 * Builds effects from SkillEffectGroup rows, registers their classes for XML and describes them in
 * text. CreateFromRows looks up each id and passes the row to CreateFromEffect, which picks the
 * class by EffectTypeID and has EffectFromNumbers fill it. The order of each class's FIELDS is
 * therefore part of the row format, and changing it changes what existing rows mean.
 */
#include "game/sim/skills/effects.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/xml/xml_type.h"

namespace game::sim {
namespace {

// A row's numbers fill the fields in their order. It has none for the revert type, so its effects are always undone.
template <class Kind>
Shared<EffectBase> EffectFromNumbers(const row::IntList& numbers) {
  const auto effect = MakeShared<Kind>();
  size_t position = 0;
  ForEachField(*effect, [&]<class Field>(std::string_view, Field& field) {
    // The revert type takes no number and does not move the position. For AddPropertyEffect, the
    // numbers 5, 10, 20 set property to 5, addAppend to 10 and addRateValue to 20, while
    // revertType keeps its default. Numbers beyond the last field are ignored.
    if constexpr (!std::same_as<Field, RevertType>) field = static_cast<Field>(numbers[position++]);
  });
  return effect;
}

}  // namespace

// A new effect class needs a line here for XML, and for rows also a kEffectTypeID with its own
// case in CreateFromEffect.
REGISTER_XML_KIND(EffectBase, NormalDamageEffect);
REGISTER_XML_KIND(EffectBase, ModifyMPEffect);
REGISTER_XML_KIND(EffectBase, AddBuffEffect);
REGISTER_XML_KIND(EffectBase, RemoveBuffEffect);
REGISTER_XML_KIND(EffectBase, AddPropertyEffect);
REGISTER_XML_KIND(EffectBase, DamageImmuneEffect);
REGISTER_XML_KIND(EffectBase, AddLockTypeEffect);
REGISTER_XML_KIND(EffectBase, PlaySkillEffect);

Shared<EffectBase> EffectBase::CreateFromEffect(const row::SkillEffectGroup& config) {
  switch (config.EffectTypeID) {
    case NormalDamageEffect::kEffectTypeID:
      return EffectFromNumbers<NormalDamageEffect>(config.EffectNum);
    case ModifyMPEffect::kEffectTypeID:
      return EffectFromNumbers<ModifyMPEffect>(config.EffectNum);
    case AddBuffEffect::kEffectTypeID:
      return EffectFromNumbers<AddBuffEffect>(config.EffectNum);
    case RemoveBuffEffect::kEffectTypeID:
      return EffectFromNumbers<RemoveBuffEffect>(config.EffectNum);
    case AddPropertyEffect::kEffectTypeID:
      return EffectFromNumbers<AddPropertyEffect>(config.EffectNum);
    case DamageImmuneEffect::kEffectTypeID:
      return EffectFromNumbers<DamageImmuneEffect>(config.EffectNum);
    case AddLockTypeEffect::kEffectTypeID:
      return EffectFromNumbers<AddLockTypeEffect>(config.EffectNum);
    default:
      return nullptr;
  }
}

std::vector<Shared<EffectBase>> EffectBase::CreateFromRows(std::span<const int32_t> ids) {
  std::vector<Shared<EffectBase>> effects;
  for (const int32_t id : ids) {
    // Skipped before the lookup, so an id of 0 leaves no error in the log.
    if (id < 1) continue;
    const auto config = FindRow<row::SkillEffectGroup>(id);
    if (!config) {
      Debuger::LogErrorFormat("Can't found id:{0}", id);
    } else if (auto effect = CreateFromEffect(*config)) {
      // Effects keep the order of the ids, and a repeated id gives a separate object each time: 0,
      // 7, 7 gives two effects if row 7 has a known type.
      effects.push_back(std::move(effect));
    }
  }
  return effects;
}

std::string EffectBase::ToString() const { return "效果"; }

std::string NormalDamageEffect::ToString() const {
  return TextUtility::Format("HP变化 {0} {1} {2}", valueOf, Params, DamageType);
}

std::string ModifyMPEffect::ToString() const { return TextUtility::Format("MP改变 {0} {1}", valueOf, Params); }

std::string AddBuffEffect::ToString() const { return "从buff表中添加buff"; }

std::string RemoveBuffEffect::ToString() const {
  return TextUtility::Format("解除{0}{1}", BuffRemove == 1 ? "Buff" : "", DeBuffRemove == 1 ? "DeBuff" : "");
}

std::string AddPropertyEffect::ToString() const {
  return TextUtility::Format("战斗属性变化:{0} +{1}*{2} {3}", property, addAppend, addRateValue, revertType);
}

std::string DamageImmuneEffect::ToString() const { return TextUtility::Format("伤害免疫:{0}", immuneType); }

std::string PlaySkillEffect::ToString() const { return "把一个技能显示播放出来"; }

}  // namespace game::sim
