/*
 * Collects state bits through Set and applies them to the model's nodes and animators in the next
 * OnUpdate. Several changes between two updates thus cost one refresh.
 */
#include "game/castle/buildings/building_inspector.h"

#include "engine/scene/component_type.h"
#include "game/castle/buildings/roads/bezier_curve.h"

namespace game {

REGISTER_COMPONENT(BuildingInspector);

void BuildingInspector::ShowLevelUpState(bool show, bool complated) {
  Set(LevelUP, show);
  Set(Completed, complated);
}

Ref<Collider> BuildingInspector::GetGround() const {
  return BuildingTranform ? BuildingTranform->Get<Collider>() : nullptr;
}

std::vector<Ref<Collider>> BuildingInspector::GetAllBox() const {
  std::vector<Ref<Collider>> boxes = BoxBounds;
  // The ground may be null, as may entries of BoxBounds; the erase below drops both kinds.
  boxes.push_back(GetGround());
  std::erase_if(boxes, [](const Ref<Collider>& box) { return !box; });
  return boxes;
}

void BuildingInspector::OnStart() {
  // Starting from 0 replaces the -1 of a model not yet started, even when it has no colliders.
  height_ = 0;
  for (const Ref<Collider>& box : GetAllBox()) {
    height_ = std::max(height_, box->Bounds().Size().y - GetNode().Position().y);
  }
}

void BuildingInspector::OnUpdate() {
  if (!std::exchange(is_dirty_, false)) return;
  if (levelUPRoot) levelUPRoot->SetActive(IsLock(LevelUP));
  if (levelCompleted) levelCompleted->SetActive(IsLock(Completed));
  if (hiddenWhenDrag) hiddenWhenDrag->SetActive(IsLock(InWorking) || IsLock(Suspend));
  if (whenFullShow) whenFullShow->SetActive(IsLock(Full));
  for (const Ref<Animator>& animator : hiddenAnimator) {
    // With InWorking and Suspend both set, the bits are 1 | 2 = 3: hiddenWhenDrag stays active,
    // but the animators stop.
    if (animator) animator->SetEnabled(IsLock(InWorking) && !IsLock(Suspend));
  }
}

void BuildingInspector::Set(int bits, bool on) {
  lock_value_ = on ? lock_value_ | bits : lock_value_ & ~bits;
  is_dirty_ = true;
}

}  // namespace game
