/*
 * Places a tip over the scene, orders it by distance and hands its nodes back when it ends. Both
 * `Update` forms set `last_update_`, which marks the tip as drawn.
 */
#include "game/ui/base/uui_tip.h"

#include "engine/canvas/ui_tweens.h"
#include "game/core/pool/pool_manager.h"
#include "game/ui/base/feature_locks.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/sorting.h"

namespace game {
namespace {

// Of a tip right at the camera. It is below that of every page.
constexpr int kNearestTipOrder = 55, kInFrontOrder = kNearestTipOrder + 1;
constexpr float kTipLift = 10;
constexpr float kTipGlideTime = 0.02f;

}  // namespace

void UUITip::Update(Vec3 view_point, bool tween) {
  // Nearer tips get higher orders: z = 10.4 gives 55 - 10 = 45, and z of 55 or more gives 0.
  SetCanvasOrder(StandsInFront()
                     ? kInFrontOrder
                     : kNearestTipOrder - ToInt(std::floor(std::clamp<float>(view_point.z, 0, kNearestTipOrder))));
  last_update_ = true;
  distance_ = view_point.z;
  UiRect& rect = *Rect();
  // A position of exactly zero is read as not placed yet, so the tip jumps to its point instead of
  // gliding there.
  const bool was_placed = rect.AnchoredPosition() != Vec2(0);
  if (rect.AnchorMax() != Vec2(0)) rect.SetAnchors(Vec2(0), Vec2(0));
  // With both anchors at zero, the viewport fraction scales straight to a position: (0.5, 0.5) on
  // a 1000 by 600 canvas gives (500, 310).
  const Vec2 position = Vec2(view_point) * UUIManager::S().Size() + Vec2(0, kTipLift);
  // A glide still running would pull the tip back towards its old point.
  glide_.Kill();
  if (!tween || !was_placed) {
    rect.SetAnchoredPosition3D({position, 0});
  } else if (position != rect.AnchoredPosition()) {
    glide_ = TweenAnchoredPosition(rect, position, kTipGlideTime);
  }
}

void UUITip::Update() {
  last_update_ = true;
  OnUpdate();
}

void UUITip::SetCanvasOrder(int order) {
  if (Layer == ShowLayerType::Normal) SortBranch(*Root(), order);
}

bool UUITip::CheckShowCondition() { return ApplyFeatureLocks(*this, LockedElement::kTip); }

void UUITip::OnDestory() {
  if (!is_pooled_) return Root()->Destroy();
  ReleaseControls();
  // The nodes outlive this tip, so a tween left running would go on changing them under their next
  // owner.
  for (const Ref<UiRect>& part : Root()->GetAllInTree<UiRect>()) KillTweens(part->GetNode());
  Root()->SetActive(false);
  PoolManager::S().Unspawn(Root());
}

bool UUITip::Init(std::string_view class_name, Ref<Node> root, bool is_pooled) {
  is_pooled_ = is_pooled;
  root->SetName(fmt::format("_TIP_{}_{}", id_, class_name));
  root->SetActive(true);
  if (!InitElement(class_name, root)) return false;
  last_update_ = true;
  CheckShowCondition();
  return true;
}

}  // namespace game
