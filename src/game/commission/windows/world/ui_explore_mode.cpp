// The explore map as a window over the map scene: its chain of points, the detail of the chosen one, and the one
// action that the state of its commission allows.
#include "game/commission/windows/world/ui_explore_mode.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/tips/screen_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_simple_tips.h"

namespace game {

REGISTER_WINDOW(UIExploreMode);

namespace {

constexpr Vec2 kRewardTipOffset{0, 48};
constexpr float kLineLift = 0.5f;

// Null when there is no current simulation or it has no level point of that index, so callers must
// test the result.
Ptr<const SpawnElement> PointPlace(int32_t map_index) {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  return simulation ? simulation->FindSpawn(SpawnType::eLevelPoint, map_index) : nullptr;
}

void Click() { AudioMgr::S().PlaySound(SoundID::EClick); }

// From that far off its place, with a little overshoot; a slide still running ends first.
void SlideIn(Control<UiRect>& rect, Vec2 offset, float seconds) {
  if (!rect) return;
  // The position read next must be the resting one. Read halfway through a slide, say at -10 on
  // the way from -40 to 0, it would become the new end, and the bar would settle off its place.
  CompleteTweens(rect->GetNode());
  // From makes the computed position the start and the present one the end: a bar resting at y 0
  // with an offset of -40 begins at -40 and settles at 0.
  TweenAnchoredPosition(*rect, rect->AnchoredPosition() + offset, seconds).From().SetEase(Ease::kOutBack);
}

}  // namespace

void UIExploreMode::InitModel() {
  OnClick(close_, [this] { HideWindow(); });
  OnClick(world_map_, [this] { WorldMapClick(); });
  OnClick(start_, [this] { OnActionClick(); });
  // The handlers read reward_items_ when clicked, not when wired, so they follow the point that
  // OnTapExplorePoint last filled the slots for. The icons are images, so a Button is added where
  // the node has none.
  OnClick(reward_icon_1_->GetNode().GetOrAdd<Button>(), [this] { ShowRewardTip(reward_items_[0], reward_icon_1_); });
  OnClick(reward_icon_2_->GetNode().GetOrAdd<Button>(), [this] { ShowRewardTip(reward_items_[1], reward_icon_2_); });
  SetWord(world_menu_, "ExplorePoint_Btn_Map");
  SetWord(reward_text_, "ExplorePoint_Title_Reward");
  if (detail_root_) detail_root_->GetNode().SetActive(false);
}

// Builds the flags anew in the order of the map's list and picks firstTarget, the point that
// OnUpdate taps once the camera rests. With points won, running and without a commission, the
// first two are shown and the second is the target. With one won and two without a commission,
// again the first two are shown and the second is the target.
void UIExploreMode::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::Simple);
  const int32_t map_id = UAppliaction::S().SceneID();
  if (map_id == row::kCastleSceneId) {
    SetWord(map_name_, "MapName_00");
  } else if (const auto map = FindRow<row::MapData>(map_id)) {
    SetWord(map_name_, map->MapName);
  }
  for (const Ref<ExplorePointView>& view : pointViewList) {
    if (view) view->GetNode().Destroy();
  }
  pointViewList.clear();
  Ptr<const row::ExplorePointData> last_won;
  bool unfinished_shown = false;
  for (const auto point : GetCurrentDataListByMap(map_id)) {
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    const Ptr<const SpawnElement> place = PointPlace(point->MapIndex);
    // A point without a place is passed over before it can become the target or count as the last
    // one won.
    if (!place) continue;
    const bool is_boss = point->TitleQuality == 3;
    proto::CommissionStatusType status = proto::CST_None;
    if (commission) {
      status = commission->Info().status();
      if (status == proto::CST_SUCCESS) {
        last_won = point;
      } else {
        // A target set before the window was shown is kept; otherwise the first unfinished point
        // takes it. CST_SUCCESS_UnLockFog lands here too, as its box is still to be dealt with.
        if (firstTarget == 0) firstTarget = point->ID;
        unfinished_shown = true;
      }
    } else {
      // Without a commission a point appears only if it is on the main chain, Liner 0, and no
      // unfinished point came before it.
      if (unfinished_shown || point->Liner != 0) continue;
      if (firstTarget == 0) firstTarget = point->ID;
    }
    const Ref<ExplorePointView> view =
        CastlePerceptionView::S().CreateExplorePoint(place->position, point->ID, is_boss);
    if (!view) continue;
    view->UpdateState(status);
    pointViewList.push_back(view);
    // One point still without a commission is enough; the chain beyond it stays hidden.
    if (!commission) break;
  }
  UpdateLines();
  if (firstTarget == 0 && last_won) firstTarget = last_won->ID;
  HoldCamera(true);
  // Cleared on each show, or a window shown a second time would skip both the born animation and
  // the tap on firstTarget.
  flagDropAnim = false;
  showDirty = true;
  // The boxes stay out of sight while the window is up; OnHide shows them again.
  if (const Ref<ExploreBoxController> boxes = curController()) boxes->Hide();
  SlideIn(world_root_, Vec2(0, -kBarSlide), kBarSlideSeconds);
  SlideIn(name_root_, Vec2(0, kBarSlide), kBarSlideSeconds);
}

// Joins the flags in the order of pointViewList and leaves out those whose Liner is not 0. Flags
// with Liner 0, 2 and 0 give one line from the first straight to the third.
void UIExploreMode::UpdateLines() {
  std::vector<Vec3> line;
  for (const Ref<ExplorePointView>& view : pointViewList) {
    if (!view) continue;
    const auto point = FindRow<row::ExplorePointData>(view->pointId);
    if (point && point->Liner == 0) line.push_back(view->GetNode().Position() + Vec3(0, kLineLift, 0));
  }
  // A line needs two ends, so a lone point draws none.
  if (line.size() > 1) CastlePerceptionView::S().CreateLineObj(line);
}

void UIExploreMode::WorldMapClick() {
  HideWindow();
  UUIManager::S().TryToShowWindowByName("UIWorldMap", {});
}

void UIExploreMode::UnChooseOtherPoint(int32_t point_id) {
  for (const Ref<ExplorePointView>& view : pointViewList) {
    if (view && view->pointId != point_id) view->UnChoose();
  }
}

// OnUpdate calls this frame after frame while the camera is far, so each step must bear repeating.
// currentPointId and currentCommisionId keep their values.
void UIExploreMode::HideDetail() {
  if (detail_root_) detail_root_->GetNode().SetActive(false);
  if (boss_) boss_->SetActive(false);
  UnChooseOtherPoint(-1);
  if (currentTag) currentTag->RemoveTip();
  currentTag = nullptr;
  if (curTip) curTip->HideWindow();
  curTip = nullptr;
}

void UIExploreMode::ShowRewardTip(int32_t item_id, Control<Image>& icon) {
  const auto item = FindRow<row::Item>(item_id);
  if (!item) return;
  // The old tip goes before curTip is overwritten, or nothing would be left to close it by.
  if (curTip) curTip->HideWindow();
  curTip = UUISimpleTips::CreateTitleDescTips(item->Name, item->Desc);
  if (curTip) curTip->SetPosition(Ref<Node>(&icon->GetNode()), kRewardTipOffset);
  PunchScale(icon->GetNode(), {.offset = Vec3(0.2f, 0.2f, 0)}, 0.3f);
}

void UIExploreMode::OnHide() {
  for (const Ref<ExplorePointView>& view : pointViewList) {
    if (view) view->GetNode().Destroy();
  }
  pointViewList.clear();
  // The tag is a component on the chosen flag's node, destroyed above, so it is let go without
  // RemoveTip.
  currentTag = nullptr;
  // Gives back the locks and bounds taken in OnShow; the two calls must stay paired.
  HoldCamera(false);
  showDirty = false;
  if (curTip) curTip->HideWindow();
  curTip = nullptr;
  if (const Ref<ExploreBoxController> boxes = curController()) boxes->Show();
  UUIAutoGenWindow::OnHide();
}

void UIExploreMode::OnUpdate() {
  const Ref<CastleCameraControllor> camera = MapCamera();
  // The flags wait for the camera to come to rest; with no camera they rise at once.
  if (!flagDropAnim && (!camera || camera->StopMoving())) {
    flagDropAnim = true;
    for (const Ref<ExplorePointView>& view : pointViewList) {
      if (view) view->PlayBornAnim();
    }
    // firstTarget is emptied as it is used, so that the next show chooses afresh instead of
    // keeping this point.
    if (firstTarget > 0) OnExplorePointByPointID(std::exchange(firstTarget, 0), /*first_target=*/true);
  }
  // A tap frames its point from 40, just inside the limit of 41, while the far view at 80 is
  // beyond it. The second of grace lets the camera come in from 80 without closing the detail that
  // the tap has just opened.
  if (camera && Time::Real() - lastTapTime > HideDetailDelay && camera->GetCameraDistance() > HideDetailDistance) {
    return HideDetail();
  }
  for (const Ref<ExplorePointView>& view : pointViewList) {
    if (view) view->UpdateInnerState();
  }
  // The status can change while the window is open, so it is looked up each frame; the call ends
  // early when it equals lastBtnStat.
  if (currentCommisionId >= 1) UpdateCommissionButtonState(currentCommisionId, currentPointId);
}

void UIExploreMode::OnExplorePointByPointID(int32_t point_id, bool first_target) {
  for (const Ref<ExplorePointView>& view : pointViewList) {
    if (view && view->pointId == point_id) return OnTapExplorePoint(*view, first_target);
  }
}

void UIExploreMode::OnTapExplorePoint(ExplorePointView& view, bool first_target) {
  UnChooseOtherPoint(view.pointId);
  view.OnChoose();
  if (currentTag) currentTag->RemoveTip();
  currentTag = nullptr;
  // Nothing counts as chosen until the row is found: a missing row leaves both ids at -1, and
  // OnUpdate then leaves the button alone.
  currentPointId = -1;
  currentCommisionId = -1;
  // Forces the button to be made again even when the new point's commission has the same status as
  // the last one's.
  lastBtnStat = -1;
  lastTapPos = view.GetNode().Position();
  // The camera is going near, so the next outward pinch must count as a change.
  _farView = false;
  SwitchCameraToPoint(lastTapPos);
  const auto point = FindRow<row::ExplorePointData>(view.pointId);
  if (!point) return;
  const bool is_boss = point->TitleQuality == 3;
  const Ref<Camera> main = Camera::Main();
  currentTag = view.GetNode().GetOrAdd<CommissionTag::TipUpdater>();
  currentTag->ShowTip();
  currentTag->SetAttachPoint(Ref<Node>(&view.GetNode()));
  currentTag->SetPointData(point->Name, point->ID, UAppliaction::S().SceneID(),
                           main ? main->WorldToViewport(lastTapPos) : Vec3(-1), first_target, is_boss);
  if (detail_root_) detail_root_->GetNode().SetActive(true);
  SlideIn(detail_root_, Vec2(0, -kDetailSlide), kDetailSlideSeconds);
  if (boss_) boss_->SetActive(is_boss);
  SetWord(detail_des_, point->Descrption);
  SetWord(point_name_, point->Name);
  lastTapTime = Time::Real();
  for (size_t k = 0; k < 2; ++k) {
    Control<Image>& icon = k == 1 ? reward_icon_2_ : reward_icon_1_;
    Control<Text>& count = k == 1 ? reward_text_2_ : reward_text_1_;
    // A slot needs an entry of type 0: with RewardShowType {0, 1} the first icon shows and the
    // second is hidden, and an empty list hides both.
    const bool shown = k < point->RewardShowType.size() && point->RewardShowType[k] == 0;
    if (icon) icon->GetNode().SetActive(shown);
    if (!shown) continue;
    reward_items_[k] = point->RewardShowID.Or(k);
    UITools::SetItemIcon(icon, reward_items_[k]);
    const int32_t number = point->RewardShowNum.Or(k);
    if (count) {
      // A number below 1 leaves the icon without a count.
      count->GetNode().SetActive(number >= 1);
      count->SetText(std::to_string(number));
    }
  }
  currentPointId = point->ID;
  currentCommisionId = point->UnlockGameID;
  UpdateCommissionButtonState(currentCommisionId, currentPointId);
}

void UIExploreMode::UpdateCommissionButtonState(int32_t commission_config_id, int32_t point_id) {
  const auto commission = CommissionManager::S().GetCommission(commission_config_id);
  const int32_t status = commission ? commission->Info().status() : 0;
  // OnUpdate calls this each frame, so texts and marks are touched only when the status differs
  // from the one last drawn. A missing commission counts as 0.
  if (status == lastBtnStat) return;
  lastBtnStat = status;
  // All marks go off first, so that each case below need only switch on its own.
  if (success_state_) success_state_->SetActive(false);
  if (fail_state_) fail_state_->SetActive(false);
  if (condition_) condition_->GetNode().SetActive(false);
  const auto mark = [](Control<Node>& node) {
    if (node) node->SetActive(true);
  };
  switch (status) {
    case proto::CST_Doing:
      return SetWord(start_text_, "ExplorePoint_2");
    case proto::CST_SUCCESS_NotReward:
      mark(success_state_);
      return SetWord(start_text_, "ExplorePoint_3");
    case proto::CST_FAIL_NotReward:
      mark(fail_state_);
      return SetWord(start_text_, "ExplorePoint_3_Full");
    case proto::CST_SUCCESS:
      mark(success_state_);
      return SetWord(start_text_, "ExplorePoint_5");
    case proto::CST_SUCCESS_UnLockFog:
      mark(success_state_);
      return SetWord(start_text_, "ExplorePoint_4");
    default:
      break;
  }
  SetWord(start_text_, "ExplorePoint_1");
  if (commission && commission->CanCommissionStart()) return;
  const auto row = FindRow<row::BattleCommission>(commission_config_id);
  std::string tips;
  for (const int32_t id : row ? row->CommissionUnlockConditionID : row::IntList()) {
    std::string tip;
    // Later texts overwrite earlier ones: when two conditions both give a text, the label holds
    // the second. OnActionClick shows each of them as a notice instead.
    if (id > 0 && ConfigMgrHelp::TryGetCondition(id, tip) && !tip.empty()) tips = tip;
  }
  if (condition_ && !tips.empty()) {
    condition_->GetNode().SetActive(true);
    condition_->SetText(tips);
  }
}

void UIExploreMode::OnActionClick() {
  const auto commission = CommissionManager::S().GetCommission(currentCommisionId);
  const auto point = FindRow<row::ExplorePointData>(currentPointId);
  const int32_t status = commission ? commission->Info().status() : 0;
  // The click sounds when there is something to act on; with status 0 and nothing to start it
  // stays silent.
  if (status != 0 || (commission && commission->CanCommissionStart())) Click();
  switch (status) {
    case proto::CST_Doing:
      ForceCloseWindow();
      return ConfigMgrHelp::TraceCommission(commission);
    case proto::CST_SUCCESS_NotReward:
      // The id is copied into the callback, which therefore depends neither on this window nor on
      // currentPointId staying as it is. Both drops are static and look the point up anew.
      return CommissionManager::S().RequestFogUnlock(commission, [point_id = currentPointId] {
        DropBoxs(point_id);
        if (const auto row = FindRow<row::ExplorePointData>(point_id); row && !row->BuildingID.empty()) {
          DropBuilding(point_id);
        }
      });
    case proto::CST_FAIL_NotReward:
      return CommissionManager::S().RequestRewardCommission(commission, {}, {});
    case proto::CST_SUCCESS:
      ForceCloseWindow();
      // ForceCloseWindow sets distance and damping but not where to look, so the tapped flag is
      // given here.
      if (const auto camera = MapCamera()) camera->SetLookAt(lastTapPos, /*in_bounds=*/true);
      return;
    case proto::CST_SUCCESS_UnLockFog: {
      ForceCloseWindow();
      // DropBoxs puts the box by DropPointIndex, not by the flag's MapIndex, so the camera goes
      // there.
      if (const auto place = point ? PointPlace(point->DropPointIndex) : nullptr) {
        if (const auto camera = MapCamera()) camera->SetLookAt(place->position, /*in_bounds=*/true);
      }
      // The first box is tapped on the player's behalf. The controller may be null, and the list
      // is tested because front on an empty vector is undefined.
      if (const Ref<ExploreBoxController> boxes = curController(); boxes && !boxes->views.empty()) {
        if (const auto first = boxes->views.front()) boxes->OnTap(*first);
      }
      return;
    }
    default:
      break;
  }
  if (commission && commission->CanCommissionStart()) {
    proto::C2S_TapCommissionIcon tap;
    tap.set_commission_id(commission->Id());
    Call(tap);
    if (const Ref<UIEntrustDetail> detail = UUIManager::S().TryToCreateWindow<UIEntrustDetail>()) {
      // The commission goes in before the window is shown, so that it is there when the window
      // opens.
      detail->SetCommissionData(commission);
      detail->ShowAsNavigationWindow();
    }
    return;
  }
  const auto row = FindRow<row::BattleCommission>(currentCommisionId);
  for (const int32_t id : row ? row->CommissionUnlockConditionID : row::IntList()) {
    std::string tip;
    if (id > 0 && ConfigMgrHelp::TryGetCondition(id, tip) && !tip.empty()) UUITipDrawer::S().ShowNotify(tip);
  }
}

// Unlike the close button's plain HideWindow, this also sets the camera to distance 17 with
// damping 3.
void UIExploreMode::ForceCloseWindow() {
  HideWindow();
  if (const auto camera = MapCamera()) {
    camera->SetDistance(State_C_Distance).SetMoveDamping(State_C_Damping);
  }
}

// OnHide destroys the flags and OnShow builds them from the present statuses. The target is picked
// anew as well, so the player's choice is not kept.
void UIExploreMode::refreshViews() {
  HideWindow();
  ShowAsNavigationWindow();
}

// Out to the far view, and in again to a point's.
void UIExploreMode::UpdatePinch(float delta) {
  const Ref<CastleCameraControllor> camera = MapCamera();
  if (!camera) return;
  // _farView makes a gesture act once: deltas of 0.3 and 0.2 in a row switch the view on the first
  // and do nothing on the second.
  if (delta > 0 && !_farView) {
    _farView = true;
    SwitchCameraFar();
  } else if (delta < 0 && _farView) {
    _farView = false;
    // Comes in where the camera is looking now, which need not be the point last tapped.
    SwitchCameraToPoint(camera->TargetLookAtPos);
  }
}

}  // namespace game
