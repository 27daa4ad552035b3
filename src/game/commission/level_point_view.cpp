// The level points of a map: where level commissions are offered, and the card that a tap on one opens.
#include "game/commission/level_point_view.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component_type.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/commission/windows/world/ui_level_point.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/sim/elements/places.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// FollowWithCamera hands these two numbers to the castle camera's SetMoveDamping, so a tap on a
// point and a step to its neighbour move the camera alike.
constexpr float kFollowDamping = 10, kFollowSeconds = 2;

void FollowWithCamera(Node& node) {
  if (const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor()) {
    camera->SetTarget(&node, LookAtMode::NONE).SetMoveDamping(kFollowDamping, kFollowSeconds);
  }
}

// Searches the current castle simulation for the point whose config row has this ID. Elements
// without a view, or whose view has no config yet, are passed over. The result is null without a
// simulation or a match, and SetData relies on that at both ends of the ID range.
Ref<LevelPointView> FindPoint(int32_t config_id) {
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!simulation) return nullptr;
  const auto point = simulation->State.FindOne<sim::LevelPointElement>([&](const sim::LevelPointElement& each) {
    const auto config = each.ElementView() ? each.ElementView()->Config() : nullptr;
    return config && config->ID == config_id;
  });
  return point ? point->ElementView().As<LevelPointView>() : nullptr;
}

// Changes only the look of the button, through a CanvasGroup that is added on first use. GoTo and
// GoTOPoint therefore carry their own tests and do not count on a grey button staying untouched.
void SetGrey(Control<Button>& button, bool grey) {
  if (button) button->GetNode().GetOrAdd<CanvasGroup>()->SetGray(grey);
}

}  // namespace

REGISTER_COMPONENT(LevelPointInspector);
REGISTER_COMPONENT(LevelPointView);
REGISTER_COMPONENT(LevelPointShowTip);
REGISTER_WINDOW(UILevelPoint);

Ptr<const row::LevelSpawn> LevelPointView::Config() const { return config_; }

// configID mirrors the row's ID, with 0 for no row, because the card finds the neighbours by that
// number. The tip is made only when the manager already holds a level commission for this point;
// LevelSimulater::FindLevelPoint makes it for one that starts later.
void LevelPointView::SetConfig(Ptr<const row::LevelSpawn> config) {
  config_ = config;
  configID = config ? config->ID : 0;
  const Shared<CommissionInfoData> live = GetCommission(/*unlock=*/true);
  if (live && live->IsLevelCommission()) LevelPointShowTip::CreateTip(GetNode(), live)->SetView(this);
}

Vec3 LevelPointView::GetViewPos() const {
  const Vec3 foot = GetNode().Position();
  return Box ? foot + Vec3(0, Box->size.y, 0) : foot;
}

// GetOrAdd keeps one tip per node, so a second call for the same point replaces its Data and
// leaves the view and the drawer index as they were.
Ref<LevelPointShowTip> LevelPointShowTip::CreateTip(Node& point, Shared<CommissionInfoData> data) {
  const Ref<LevelPointShowTip> tip = point.GetOrAdd<LevelPointShowTip>();
  tip->Data = std::move(data);
  return tip;
}

void LevelPointShowTip::OnUpdate() {
  if (!Data) return;
  // A claimed commission removes the component itself; the other early returns only skip the
  // drawing for this update.
  if (Data->Info().status() == proto::CST_SUCCESS) return Destroy();
  if (!Data->CanCountDown() || Data->GetRemainTime() <= 0 || !view_) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Viewport coordinates run from 0 to 1 across the screen, and z is the depth in front of the
  // camera. A point at (0.5, 1.2) lies above the upper edge and is skipped, and so is one with z
  // of 0 or less, which would otherwise project onto the screen from behind.
  const Vec3 point = camera->WorldToViewport(view_->GetViewPos());
  const bool inside = point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
  if (!UIUtils::CheckCameraDistance(GetNode()) || point.z <= 0 || !inside) return;
  // The drawer's return value is kept and passed back on the next update, so index_ must survive
  // between calls. It starts at -1, before anything has been drawn.
  index_ = UUITipDrawer::S().DrawCollect(index_, Data->Info().start_time(), Data->Info().end_time(), point,
                                         /*is_collect=*/false);
}

// The record is stored even when the model has no inspector or effect, since TapLevelPoint and the
// card read the area status from it.
void LevelPointView::UpdateBarrierPointInfo(const proto::BarrierPointInfo& info) {
  BarrierPointInfoData = info;
  if (inspector && inspector->effect) {
    const auto status = info.area_status();
    inspector->effect->SetActive(status == proto::AS_LOCK || status == proto::AS_COMMISSION);
  }
}

// With unlock false, the first usable id yields a made-up record with status CST_None, which
// serves as a preview and is not looked up in the manager. With unlock true, only commissions that
// the manager holds count: for ids {0, 7, 8}, 0 is skipped, 7 is sought as a level and then as a
// battle commission, and 8 is tried only if both fail. The result can thus be a battle commission,
// so callers that need a level one must ask IsLevelCommission.
Shared<CommissionInfoData> LevelPointView::GetCommission(bool unlock) const {
  if (!config_) return nullptr;
  for (const int32_t id : config_->LevelCommision) {
    if (id < 1) continue;
    if (!unlock) {
      proto::CommissionInfo preview;
      preview.set_config_id(id);
      preview.set_type(ConfigMgrHelp::GetCommissionTypeById(id));
      preview.set_status(proto::CST_None);
      return MakeShared<CommissionInfoData>(preview);
    }
    const CommissionManager& store = CommissionManager::S();
    if (auto level = store.GetCommission(id, proto::CT_Level_Commission)) return level;
    if (auto battle = store.GetCommission(id, proto::CT_Battle_Commission)) return battle;
  }
  return nullptr;
}

std::string LevelPointView::GetLockTips() const {
  // Only the first condition and its first tip are used; a missing row or an empty list gives an
  // empty string, on which TapLevelPoint shows nothing.
  if (!config_ || config_->UnlockConditions.empty()) return {};
  const auto condition = FindRow<row::Condition>(config_->UnlockConditions.front());
  if (!condition || condition->ConditionTips.empty()) return {};
  // A tip such as "Needs city level {0}" names the condition's own figure.
  return UAppliaction::S().FormatWord(condition->ConditionTips.front(), condition->ParamA.Or(0));
}

// The area status decides the answer: AS_UNLOCK and AS_OPEN ignore the tap, AS_SHOW gives at most
// the unlock tip, and the remaining states open the card if the manager holds a level commission
// here.
void LevelPointView::TapLevelPoint() {
  const auto status = BarrierPointInfoData.area_status();
  if (status == proto::AS_UNLOCK || status == proto::AS_OPEN) return;
  if (status == proto::AS_SHOW) {
    if (const std::string tips = GetLockTips(); !tips.empty()) UUITipDrawer::S().ShowNotify(tips);
    return;
  }
  const auto commission = GetCommission(true);
  if (!commission || !commission->IsLevelCommission()) return;
  const Ref<UILevelPoint> card = UUIManager::S().TryToCreateWindow<UILevelPoint>();
  if (!card) return;
  // The data goes in before the window is shown, because OnShow fills the texts from it.
  card->SetData(*this);
  card->ShowAsNavigationWindow();
  FollowWithCamera(GetNode());
}

void UILevelPoint::SetData(LevelPointView& point) {
  cur = &point;
  // A point in state AS_SHOW has no stored commission to rely on, so the card takes the preview.
  // This happens when the player steps to such a neighbour with the arrows, as a tap on it does
  // not open the card.
  data = point.BarrierPointInfoData.area_status() == proto::AS_SHOW ? point.GetCommission(false)
                                                                    : point.GetCommission(true);
  // Neighbours are the points whose IDs differ by one: for configID 12 they are 11 and 13. A gap
  // in the numbering leaves that side null, which greys its arrow.
  per = FindPoint(point.configID - 1);
  next = FindPoint(point.configID + 1);
  if (IsVisable()) OnUpdateUIData();
}

void UILevelPoint::InitModel() {
  OnClick(StartLevel, [this] { GoTo(); });
  OnClick(SwitchLeft, [this] { GoTOPoint(/*left=*/true); });
  OnClick(SwitchRight, [this] { GoTOPoint(/*left=*/false); });
}

void UILevelPoint::OnShow() {
  UUIAutoGenWindow::OnShow();
  OnUpdateUIData();
}

void UILevelPoint::OnUpdateUIData() {
  SetGrey(SwitchLeft, !per);
  SetGrey(SwitchRight, !next);
  const bool open = cur && cur->BarrierPointInfoData.area_status() != proto::AS_SHOW;
  SetGrey(StartLevel, !open);
  if (!data) return;
  UAppliaction& root = UAppliaction::S();
  TextLevelName_12->SetText(root.Item(data->Name()));
  TextLevelLV_11->SetText(root.FormatWord("UI_LEVELPOINT_Lvl", data->CommissionLevel()));
  TextLevelCategory_10->SetText(root.Item("UI_LEVELPOINT_Type"));
  // CST_None marks a commission that has not been started, previews included, so the button offers
  // to go; any other status offers to view.
  TextStartLevel_4->SetText(
      root.Item(data->Info().status() == proto::CST_None ? "UI_LEVELPOINT_GO" : "UI_LEVELPOINT_VIEW"));
}

// The card leads to the detail window of the point's own commission, which the list of battles cannot hold.
void UILevelPoint::GoTo() {
  if (!cur || cur->BarrierPointInfoData.area_status() == proto::AS_SHOW || !data) return;
  HideWindow();
  if (const Ref<UIEntrustDetail> detail = UUIManager::S().TryToCreateWindow<UIEntrustDetail>()) {
    detail->SetCommissionData(data);
    detail->ShowAsNavigationWindow();
  }
}

// SetData replaces cur, data, per and next together, so the arrows then step from the new point.
// The target is copied into a local first because per and next are overwritten on the way.
void UILevelPoint::GoTOPoint(bool left) {
  const Ref<LevelPointView> target = left ? per : next;
  if (!target) return;
  SetData(*target);
  FollowWithCamera(target->GetNode());
  OnUpdateUIData();
}

}  // namespace game
