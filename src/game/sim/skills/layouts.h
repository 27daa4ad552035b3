// Time lines, and the things that can happen on one. They are read from content/Layouts, shared, and never changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/math/u_vector.h"
#include "game/core/prelude.h"
#include "game/sim/sim_enums.h"

namespace game::sim {

BOOST_DEFINE_ENUM_CLASS(TargetType, Releaser, Target)
// Rangle is an area.
BOOST_DEFINE_ENUM_CLASS(DamageType, Single, Rangle)
BOOST_DEFINE_ENUM_CLASS(ForwardBaseType, Owner, FaceTarget)
BOOST_DEFINE_ENUM_CLASS(MovementType, Line, Paracurve, Follow)
BOOST_DEFINE_ENUM_CLASS(ParticleDestoryType, Normal, LayoutTimeOut, ReleaseDeath, Time)

struct LayoutBase {
  virtual ~LayoutBase() = default;

  // A new element with a fresh GUID.
  template <std::derived_from<LayoutBase> Kind>
  static Shared<Kind> CreateInstance() {
    Shared<Kind> layout = MakeShared<Kind>();
    layout->GUID = NewGuid();
    return layout;
  }

  // A description for authors.
  virtual std::string ToString() const;

  // What time points call it.
  std::string GUID;
  FIELDS(GUID)

 private:
  static std::string NewGuid();
};

struct MissileLayout : LayoutBase {
  std::string resourcesPath;
  MovementType movementType = MovementType::Line;
  float maxLifeTime = -1;  // seconds after which it hits, wherever it is
  float maxDistance = -1;  // metres
  float speed = 0;         // metres a second
  std::string fromBone, toBone;
  UVector3 offset;
  FIELDS_AFTER(LayoutBase, resourcesPath, movementType, maxLifeTime, maxDistance, speed, fromBone, toBone, offset)

  std::string ToString() const override;
};

struct MotionLayout : LayoutBase {
  std::string motionName;
  TargetType targetType = TargetType::Releaser;
  FIELDS_AFTER(LayoutBase, motionName, targetType)

  std::string ToString() const override;
};

// Applies effects to one character, or to all in a sector round it.
struct DamageLayout : LayoutBase {
  TargetType target = TargetType::Releaser;
  DamageType damageType = DamageType::Single;
  FilterType fiterType = FilterType::ALL;
  float radius = 1;  // centimetres
  float angle = 360;
  float offsetAngle = 0;
  UVector3 offsetPosition;  // metres, in the centre's own frame
  EffectType effectType = EffectType::EffectConfig;
  std::string effectKey;
  FIELDS_AFTER(LayoutBase, target, damageType, fiterType, radius, angle, offsetAngle, offsetPosition, effectType,
               effectKey)

  std::string ToString() const override;
};

struct ParticleLayout : LayoutBase {
  std::string path;
  TargetType fromTarget = TargetType::Releaser;
  TargetType toTarget = TargetType::Releaser;
  std::string fromBoneName, toBoneName;
  bool Bind = false;
  UVector3 offset;
  ParticleDestoryType destoryType = ParticleDestoryType::Normal;
  float destoryTime = 0;  // seconds
  FIELDS_AFTER(LayoutBase, path, fromTarget, toTarget, fromBoneName, toBoneName, Bind, offset, destoryType, destoryTime)

  std::string ToString() const override;
};

struct LookAtTargetLayout : LayoutBase {
  std::string ToString() const override;
};

// Starts the line again, at most so many times.
struct RepeatTimeLayout : LayoutBase {
  int32_t repeatTimes = 1;
  FIELDS_AFTER(LayoutBase, repeatTimes)
};

// Summons a unit.
struct UnitLayout : LayoutBase {
  int32_t lifeTime = -1;  // milliseconds; no limit when negative
  int32_t unitID = 0;
  TargetType targetType = TargetType::Releaser;
  UVector3 offsetPos;
  FIELDS_AFTER(LayoutBase, lifeTime, unitID, targetType, offsetPos)
};

struct PlaySoundLayout : LayoutBase {
  enum class SoundType { Music, Sound };
  BOOST_DESCRIBE_NESTED_ENUM(SoundType, Music, Sound)

  std::string sources;
  SoundType type = SoundType::Sound;
  TargetType target = TargetType::Releaser;
  std::string toBone;
  int32_t Region = 1000;     // centimetres within which it is heard
  int32_t soundValue = 100;  // volume, of 100
  bool bind = true;
  FIELDS_AFTER(LayoutBase, sources, type, target, toBone, Region, soundValue, bind)
};

// A dash of the owner.
struct LanuchSelfLayout : LayoutBase {
  enum class EndType { ReachedTarget, MaxDistance };
  BOOST_DESCRIBE_NESTED_ENUM(EndType, ReachedTarget, MaxDistance)

  ForwardBaseType forward = ForwardBaseType::Owner;
  int32_t speed = 0;  // centimetres a second
  EndType typeOfEnd = EndType::ReachedTarget;
  int32_t length = 0;  // centimetres
  float offsetAngle = 0;
  FIELDS_AFTER(LayoutBase, forward, speed, typeOfEnd, length, offsetAngle)

  std::string ToString() const override;
};

struct ShowTipWordLayout : LayoutBase {
  std::string KeyOfWord;
  float Time = 0;  // milliseconds
  FIELDS_AFTER(LayoutBase, KeyOfWord, Time)

  std::string ToString() const override;
};

// Shows or hides an adventurer's weapon until the line ends.
struct LayoutHidenHandWeapon : LayoutBase {
  bool IsVisable = false;
  FIELDS_AFTER(LayoutBase, IsVisable)

  std::string ToString() const override;
};

// Fades the owner out.
struct LayoutADisvisable : LayoutBase {
  float hiddenTime = 0;  // seconds
  FIELDS_AFTER(LayoutBase, hiddenTime)

  std::string ToString() const override;
};

struct LayoutHideModel : LayoutBase {
  TargetType Target = TargetType::Releaser;
  bool IsVisable = false;
  FIELDS_AFTER(LayoutBase, Target, IsVisable)

  std::string ToString() const override;
};

struct CameraShakeLayout : LayoutBase {
  float time = 1000;        // milliseconds
  float offset = 50;        // centimetres of swing
  float effectArea = 1500;  // centimetres within which it is felt
  FIELDS_AFTER(LayoutBase, time, offset, effectArea)

  std::string ToString() const override;
};

// Starts the element of that GUID, so many seconds into the line.
struct TimePoint {
  std::string GUID;
  float Time = 0;
  FIELDS(GUID, Time)
};

struct TimeLine {
  float Time = 1;
  std::vector<TimePoint> Points;
  std::vector<Shared<LayoutBase>> Layouts;
  FIELDS(Time, Points, Layouts)

  // The first element of that GUID; none if there is none, or if it is of another kind.
  template <class Kind = LayoutBase>
  Shared<const Kind> FindLayoutByGuid(std::string_view guid) const {
    const auto found = FindLayout(guid);
    return found == Layouts.end() ? nullptr : found->template As<const Kind>();
  }
  std::vector<TimePoint> FindPointByGuid(std::string_view guid) const;
  // Removes all points of that GUID, and the first element.
  void RemoveByGuid(std::string_view guid);

 private:
  std::vector<Shared<LayoutBase>>::const_iterator FindLayout(std::string_view guid) const;
};

}  // namespace game::sim
