// What the simulation asks of the scene objects that show its places and skills. A record that a view hands out is good
// until the player's data next changes: read it, do not keep it.
#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/math/rects.h"
#include "game/core/math/u_quaternion.h"
#include "game/net/wire/schema.h"
#include "game/sim/kernel/g_time.h"
#include "game/sim/sim_enums.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

class IVisableElementView : public virtual ISceneBound {
 public:
  // Whether the scene object still exists.
  virtual bool Enable() const { return GetLife().IsAlive(); }
  virtual int32_t Index() const = 0;
  virtual void SetIndex(int32_t index) = 0;
  virtual UVector3 Position() const = 0;
  virtual UQuaternion Rotation() const = 0;
  // Follows `SetIndex`; twice for characters and missiles. The view may keep the pointer.
  virtual void Attach(const Shared<GObject>& element) = 0;
  virtual void JoinState() = 0;
  virtual void ExitState() = 0;
};

// Something that stands on the grid.
class ISceneView : public virtual IVisableElementView {
 public:
  // The server's id of the building or block.
  virtual int64_t BuildID() const = 0;
  // The start of its entry path, or its centre.
  virtual UVector3 Entrance() const = 0;
  // Whether work on it has reached its end time, and waits to be completed.
  virtual bool IsConstructFinished() const = 0;
};

class IBuildingView : public virtual ISceneView {
 public:
  virtual CellRect Rect() const = 0;
  virtual Ptr<const proto::BuildingInfo> GetBuildingInfo() const = 0;
  virtual Ptr<const row::BuildingData> GetBuildingConfig() const = 0;
  virtual Ptr<const row::BuildingLevel> GetLevelConfig() const = 0;
  virtual proto::BuildingProducterStatus ProducterStatus() const = 0;
  // Whether the player has lifted it out of its place.
  virtual bool IsMoving() const = 0;
};

class IReginView : public virtual ISceneView {
 public:
  virtual Ptr<const proto::BlockInfo> GetReginInfo() const = 0;
};

class ICollectionElement : public virtual IVisableElementView {
 public:
  virtual Ptr<const proto::CollectionPoint> PointData() const = 0;
};

class ILevelPointView : public virtual IVisableElementView {
 public:
  virtual Ptr<const row::LevelSpawn> Config() const = 0;
};

class IMineralMountainElement : public virtual IVisableElementView {
 public:
  virtual int32_t MineralMountainId() const = 0;
};

// A particle effect of a skill. Only the first order to remove it counts.
class IParticlePlayer : public virtual ISceneBound {
 public:
  virtual void DestoryParticle() = 0;
  virtual void AutoDestory(float seconds) = 0;
  virtual bool CanDestory() const = 0;
};

// Times are in seconds, lengths in metres and angles in degrees.
class IMagicReleaserView : public virtual IVisableElementView {
 public:
  // None if the effect cannot be shown.
  virtual Ref<IParticlePlayer> CreateParticle(const ParticleLayout& layout) = 0;
  virtual Ref<ICharacterView> Release() const = 0;
  virtual Ref<ICharacterView> Target() const = 0;
  virtual void PlaySound(const PlaySoundLayout& sound) = 0;
  virtual void ShowRange(EffectType type, UVector3 position, UQuaternion forward, float radius, float angle,
                         int32_t targets_num) = 0;
  virtual void ShakeCamera(float time, float offset, float effect_area) = 0;
};

// Flies the projectile, and calls `Missile::HitTarget` when it arrives.
class IMissileView : public virtual IVisableElementView {};

}  // namespace game::sim
