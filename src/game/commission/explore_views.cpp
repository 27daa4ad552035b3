/*
 * Shows the state of explore points and their boxes by switching parts of their models on and off.
 * A marker looks up its parts by name once, when it is created. UpdateInnerState then compares the
 * status in the store with the last one it saw, and calls UpdateState only on a change. A tap on a
 * marker is passed to the explore map if that window is open, while a box just sets its animator.
 */
#include "game/commission/explore_views.h"

#include "engine/animation/animator.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/uui_manager.h"

namespace game {

void ExplorePointView::OnCreated() {
  root = GetFirstChild(GetNode());
  if (!root) return;
  const auto part = [&](std::string_view name) { return FindInAllChild(root, name); };
  flag = part("qizi");
  sword = part("changjian");
  bossSword = part("changjian2");
  box = part("baoxiang");
  red = part("red");
  blue = part("blue");
  yellow = part("yellow");
  // Still until the map shows it.
  if (flag) flagAnim = flag->GetInTree<Animator>();
  if (flagAnim) flagAnim->SetEnabled(false);
  UnChoose();
}

void ExplorePointView::OnTap() {
  if (const Ref<UIExploreMode> map = UUIManager::S().GetUIWindow<UIExploreMode>()) {
    map->OnTapExplorePoint(*this, /*first_target=*/false);
  }
}

void ExplorePointView::UpdateInnerState() {
  // The way to the status runs from pointId to the point's row, and from its UnlockGameID to the
  // last commission that arrived for it.
  const auto point = FindRow<row::ExplorePointData>(pointId);
  const auto commission = point ? CommissionManager::S().GetCommission(point->UnlockGameID) : nullptr;
  // state_ starts as CST_None and moves only in this method, so a commission still in that status
  // triggers no redraw.
  if (!commission || commission->Info().status() == state_) return;
  state_ = commission->Info().status();
  UpdateState(state_);
}

void ExplorePointView::PlayBornAnim() {
  if (flagAnim) flagAnim->SetEnabled(true);
}

void ExplorePointView::Init(bool is_boss) {
  is_boss_ = is_boss;
  if (!root) return;
  // Hides the button of the other kind and turns nothing back on, so a marker cannot change kind
  // through a second Init.
  ActiveSelfObject(FindInAllChild(root, is_boss ? "anniu_putong" : "anniu_boss"), false);
}

void ExplorePointView::UpdateState(proto::CommissionStatusType status) {
  using enum proto::CommissionStatusType;
  const bool waits = status == CST_None || status == CST_FAIL;
  const bool runs = status == CST_Doing;
  // A failed commission can have a reward waiting too. CST_FAIL_NotReward therefore shows the
  // chest, while plain CST_FAIL brings back the flag.
  const bool rewards =
      status == CST_SUCCESS_NotReward || status == CST_FAIL_NotReward || status == CST_SUCCESS_UnLockFog;
  ActiveSelfObject(flag, waits);
  ActiveSelfObject(sword, runs && !is_boss_);
  ActiveSelfObject(bossSword, runs && is_boss_);
  ActiveSelfObject(box, rewards);
}

void ExplorePointView::OnChoose() { ActiveSelfObject(is_boss_ ? red : blue, true); }

void ExplorePointView::UnChoose() {
  // Clears every ring whatever the kind, since OnCreated calls this before Init has set is_boss_.
  for (const Ref<Node>& ring : {red, blue, yellow}) ActiveSelfObject(ring, false);
}

void ExploreBoxView::OnCreated() {
  if (const Ref<Node> model = GetFirstChild(GetNode())) anim = model->GetInTree<Animator>();
}

void ExploreBoxView::OnTap() {
  if (anim) anim->SetBool("openBox", false);
}

}  // namespace game
