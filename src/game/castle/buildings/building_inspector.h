#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/views/castle_scene_view.h"

namespace game {

// Sits on a building's model: knows its parts, and shows those that go with the building's state.
class BuildingInspector : public CastleSceneInspector {
 public:
  enum ShowState { InWorking = 1, Suspend = 2, Full = 4, LevelUP = 8, Completed = 16, ALL = 0x0FFFFFFF };

  void SetWorking(bool working) { Set(InWorking, working); }
  void SetSuspend(bool suspend) { Set(Suspend, suspend); }
  void SetFull(bool full) { Set(Full, full); }
  void ShowLevelUpState(bool show, bool complated);
  void ResetState() { UnLock(ALL); }
  void Lock(int level) { Set(level, true); }
  void UnLock(int level) { Set(level, false); }
  bool IsLock(int level) const { return (lock_value_ & level) == level; }

  Ref<Collider> GetGround() const;
  std::vector<Ref<Collider>> GetAllBox() const;
  // -1 until the model has started.
  float GetHight() const { return height_; }

  void OnStart() override;
  void OnUpdate() override;

  std::vector<Ref<Collider>> BoxBounds;
  Ref<Node> levelUPRoot, levelCompleted, hiddenWhenDrag, whenFullShow;
  std::vector<Ref<Animator>> hiddenAnimator;
  Ref<Collider> UIBuildingCenter;
  // Where a decoration's click effect shows, one for each part of the day; the first stands in for a part without.
  std::vector<Ref<Node>> ClickEffectPos;
  Ref<Renderer> BuildingRender;
  Shared<Material> NightMat, DayMat;
  FIELDS_AFTER(CastleSceneInspector, BoxBounds, levelUPRoot, levelCompleted, hiddenWhenDrag, whenFullShow,
               hiddenAnimator, UIBuildingCenter, ClickEffectPos, BuildingRender, NightMat, DayMat)

 private:
  void Set(int bits, bool on);

  int lock_value_ = 0;
  bool is_dirty_ = false;
  float height_ = -1;
};

}  // namespace game
