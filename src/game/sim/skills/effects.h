// What a skill can do to one character. Effects come from a magic's groups, or from rows of SkillEffectGroup.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game::sim {

// Whether a change is undone when its releaser ends.
BOOST_DEFINE_ENUM_CLASS(RevertType, ReleaserDeath, None)

struct EffectBase {
  virtual ~EffectBase() = default;

  // None for an unknown type. Throws a std::out_of_range when the row has too few numbers.
  static Shared<EffectBase> CreateFromEffect(const row::SkillEffectGroup& config);
  // The effects of those rows. A missing row is logged; it, an id below 1 and an unknown type are passed over.
  static std::vector<Shared<EffectBase>> CreateFromRows(std::span<const int32_t> ids);

  // A description for authors.
  virtual std::string ToString() const;
};

// A negative amount damages; any other heals.
struct NormalDamageEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 1;

  proto::EffectDamageEffectType valueOf = proto::EDET_NONE;
  int32_t Params = 0;
  proto::EffectDamageType DamageType = proto::EDT_NONE;
  FIELDS(valueOf, Params, DamageType)

  std::string ToString() const override;
};

struct ModifyMPEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 2;

  proto::EffectDamageEffectType valueOf = proto::EDET_NONE;
  int32_t Params = 0;
  FIELDS(valueOf, Params)

  std::string ToString() const override;
};

struct AddBuffEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 3;

  int32_t BuffID = 0;
  int32_t durationTime = 0;  // milliseconds
  int32_t pro = 0;           // chance in 1/100000
  FIELDS(BuffID, durationTime, pro)

  std::string ToString() const override;
};

// Dispels the kinds whose flag is 1.
struct RemoveBuffEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 4;

  int32_t BuffRemove = 0;
  int32_t DeBuffRemove = 0;
  FIELDS(BuffRemove, DeBuffRemove)

  std::string ToString() const override;
};

struct AddPropertyEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 101;

  proto::RiskerPropertyType property = proto::Intelligence;
  int32_t addAppend = 0;
  int32_t addRateValue = 0;
  RevertType revertType = RevertType::ReleaserDeath;
  FIELDS(property, addAppend, addRateValue, revertType)

  std::string ToString() const override;
};

struct DamageImmuneEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 103;
  static constexpr int32_t kPhysical = 1, kMagic = 2, kFixed = 3, kAll = 4;

  int32_t immuneType = 0;
  RevertType revertType = RevertType::ReleaserDeath;
  FIELDS(immuneType, revertType)

  std::string ToString() const override;
};

struct AddLockTypeEffect : EffectBase {
  static constexpr int32_t kEffectTypeID = 104;

  proto::ActionLockType lType = proto::ALT_NONE;
  int32_t IsLock = 0;  // 1 locks; anything else unlocks
  RevertType revertType = RevertType::ReleaserDeath;
  FIELDS(lType, IsLock, revertType)
};

// Plays another magic on the character. No row makes one.
struct PlaySkillEffect : EffectBase {
  std::string effectMagicKey;
  FIELDS(effectMagicKey)

  std::string ToString() const override;
};

}  // namespace game::sim
