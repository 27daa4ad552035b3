// The panel's right-hand side for decorations, which are browsed one by one, and for buildings still at level 0,
// which are built by dragging the hammer onto them.
#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/story/windows/dialog/uui_floatdialog.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// The level row of a building that the tutorial has the player build first.
constexpr int32_t kGuidedFirstLevelId = 100;
constexpr float kNoticeBlockSeconds = 3;
constexpr float kRayLength = 1000;
// The press beside the panel that closes it.
constexpr std::string_view kAutoCloseButton = "_AUTO_CLOSE_BT";

Ref<CastleGate> Gate() { return UAppliaction::Get<CastleGate>(); }

}  // namespace

// Connects the arrows and the hammer and starts with both special views hidden, so that
// ShowDecorationBrowser or ShowLevelZero has to switch its own on.
void UIBuildingView::InitSpecialViews() {
  OnClick(btn_up_, SoundID::EClick, [this] { StepDecoration(1); });
  OnClick(btn_down_, SoundID::EClick, [this] { StepDecoration(-1); });
  OnMouseDrag(*this, hammer_, [this](DragState state, PointerEvent& event) { OnDragHammer(state, event); });
  ActiveSelfObject(level_zero_show_, false);
  ActiveSelfObject(obj_dec_building_, false);
}

void UIBuildingView::ShowDecorationBrowser() {
  // The list is rebuilt on each call, as leftovers from an earlier one would give the arrows
  // duplicates or other decorations to step to.
  decorate_type_buildings_.clear();
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
    // Compares the config ID and not the building's own ID, so every placed copy of the same
    // decoration is gathered.
    if (building && building->Config()->ID == building_data_->Config()->ID)
      decorate_type_buildings_.push_back(building);
  }
  const bool several = decorate_type_buildings_.size() > 1;
  ActiveSelfObject(btn_up_, several);
  ActiveSelfObject(btn_down_, several);
  ActiveSelfObject(img_title_, false);
  ActiveSelfObject(obj_left_info_, false);
  ShowDecorateBuilding(building_data_);
}

// Only draws the building it is given. Setting building_data_ is left to the caller, as
// StepDecoration does just before calling.
void UIBuildingView::ShowDecorateBuilding(const Shared<BuildingInfoData>& building) {
  ActiveSelfObject(wheel_area_, false);
  ActiveSelfObject(obj_dec_building_, true);
  SetWord(text_dec_building_name_, building->Config()->Name);
  ActiveSelfObject(img_add_icon_, true);
  ActiveSelfObject(text_addition_, true);
  SetText(text_addition_, std::to_string(building->LevelConfig()->AddProsperity));
}

// Moves the panel to another copy of the decoration and has the camera look at it. Nothing happens
// while the list is empty, which also keeps the modulo below from dividing by zero.
void UIBuildingView::StepDecoration(int step) {
  const auto count = std::ssize(decorate_type_buildings_);
  if (count == 0 || !building_data_) return;
  const auto shown = std::ranges::find(decorate_type_buildings_, building_data_);
  // A shown building that is not in the list counts as place 0, so the step is taken from the
  // first entry.
  const auto place = shown == decorate_type_buildings_.end() ? 0 : shown - decorate_type_buildings_.begin();
  // Wraps round at both ends. With 3 copies, going down from place 0 gives (-1 % 3 + 3) % 3 = 2,
  // and going up from place 2 gives 0. The extra + count is needed because % keeps the minus sign.
  building_data_ = decorate_type_buildings_[((place + step) % count + count) % count];
  ShowDecorateBuilding(building_data_);
  if (const auto gate = Gate()) gate->LookAtBuilding(building_data_->ID());
}

void UIBuildingView::ShowLevelZero() {
  ActiveSelfObject(level_zero_show_, true);
  ActiveSelfObject(obj_left_info_, false);
  if (building_data_->LevelConfig()->ID == kGuidedFirstLevelId) {
    // The test keeps a second effect from being started when the view is shown again while the
    // first still runs.
    if (!hammer_effect_) UIUtils::SetImageLightAndBig(hammer_, hammer_effect_, {});
  } else {
    StopHammerEffect();
  }
}

void UIBuildingView::HideLevelZero() {
  ActiveSelfObject(level_zero_show_, false);
  ActiveSelfObject(obj_left_info_, true);
}

void UIBuildingView::StopHammerEffect() {
  if (hammer_effect_) UIUtils::ResetImageLightAndBig(hammer_, hammer_effect_);
}

void UIBuildingView::OnDragHammer(DragState state, PointerEvent& event) {
  switch (state) {
    case DragState::Start:
      // The clone is made on the first drag and kept for later ones; the end of a drag only hides
      // it.
      if (!hammer_clone_) {
        hammer_clone_ = hammer_->GetNode().Clone(hammer_->GetNode().Parent());
        hammer_clone_->SetName("HammerClone");
        hammer_clone_->SetLocalScale(Vec3(1));
        hammer_clone_->SetLocalRotation(Quat(1, 0, 0, 0));
        // The clone travels under the pointer, so it must not take the hits meant for what lies
        // beneath it.
        if (const Ref<Graphic> graphic = hammer_clone_->Get<Graphic>()) graphic->SetTakesHits(false);
      }
      hammer_clone_->SetActive(true);
      if (const auto gate = Gate()) gate->FireEvent(CastleGateEvent::StartConstruct);
      break;
    case DragState::DragMoving:
      if (const Ref<UiRect> rect = hammer_clone_ ? hammer_clone_->Get<UiRect>() : nullptr) {
        // Keeps the clone on screen when the pointer leaves it: on a 1920 by 1080 screen, a
        // pointer at (-40, 500) puts the clone at (0, 500).
        rect->MoveToScreenPoint(glm::clamp(event.position, Vec2(0), Vec2(Screen::Size())));
      }
      break;
    case DragState::End: {
      if (hammer_clone_) hammer_clone_->SetActive(false);
      const auto gate = Gate();
      const Ref<CastleCameraControllor> camera = gate ? gate->CameraControllor() : nullptr;
      // Uses the pointer's own position, not the clamped one of the clone. Without a gate or
      // camera there is no hit, and the drop does nothing.
      const auto hit = camera ? camera->Raycast(event.position, kRayLength, LayerMask::Of({"Dynamic"})) : std::nullopt;
      // The parents are searched because the ray may hit a child node of the clickable building.
      if (hit && hit->node && hit->node->GetInParents<BuildingViewClick>()) RequestUpBuilding();
      break;
    }
  }
}

void UIBuildingView::RequestUpBuilding() {
  if (!building_data_) return;
  // An unmet condition is told to the player here and no request is sent.
  if (const auto next = building_data_->NextLevelConfig();
      next && !ConfigMgrHelp::MatchCondition(next->LevelUpCondition)) {
    std::string tips;
    ConfigMgrHelp::TryGetCondition(next->LevelUpCondition, tips);
    UUITipDrawer::S().ShowNotify(
        tips.empty() ? UAppliaction::S().Item(ConfigMgrHelp::GetConditionTips(next->LevelUpCondition)) : tips);
    return;
  }
  proto::C2S_UpBuilding request;
  request.set_id(building_data_->ID());
  request.set_is_use_diamonds(true);
  AudioMgr::S().PlaySound(SoundID::EUI_DragHammerEnd);
  // The id is copied because building_data_ may be another building by the time the reply comes,
  // and the panel is held as a Ref that OnBuiltWithHammer tests before use.
  CallOnce(building_data_->ID(), request,
           [panel = Ref(this), id = building_data_->ID()](const proto::S2C_UpBuilding& reply) {
             if (!IsOk(reply.code())) return;
             AudioMgr::S().PlaySound(SoundID::EBuildingComplete);
             OnBuiltWithHammer(panel, id, reply);
           });
}

// Applies the finished request to the data, then the castle view, then the panel. The panel may be
// gone by now, so each use of it is guarded while the building is updated regardless.
void UIBuildingView::OnBuiltWithHammer(Ref<UIBuildingView> panel, int64_t building_id,
                                       const proto::S2C_UpBuilding& reply) {
  if (panel) {
    panel->StopHammerEffect();
    // From here on the panel closes itself through HideWindow, so the press beside it is turned
    // off.
    if (const Ref<Button> close = game::FindChild<Button>(panel->Root(), kAutoCloseButton))
      close->SetInteractable(false);
  }
  // Has to come before the view and the events below, which all read the building's new level from
  // the result.
  const Shared<BuildingInfoData> building = PlayerDataManager::S().ApplyUpgrade(building_id, reply);
  if (!building) return;
  const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(building_id);
  if (view) view->SetInfo(building);
  // DEFAULT is the status of a building that is not at work on an upgrade, so completion is
  // announced only then. With another status the view is refreshed and the panel closes.
  if (reply.status() == proto::DEFAULT) {
    if (const auto gate = Gate()) {
      gate->FireEvent(CastleGateEvent::EndConstruct, {building->Config()->ID, building->LevelConfig()->ID});
      if (view) CastleGate::RefreshBuildRes(*view, building);
    }
    UUIManager::S().BlockNotifyWindows(kNoticeBlockSeconds);
    if (view) view->PlayConstructCompleted();
    // The guide gets two events: one with the building's config ID, the other with the ID of the
    // level row it has reached.
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::ConstructBuildingEnd, {building->Config()->ID});
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::LevelupBuildingEnd, {building->LevelConfig()->ID});
  }
  if (panel) panel->HideWindow();
}

void UIBuildingView::HideSpecialViews() {
  // The floating dialog is closed only if the level 0 view is the one showing, so a dialog opened
  // elsewhere is left alone.
  if (level_zero_show_ && level_zero_show_->GetNode().IsActive()) UUIManager::S().TryToHideWindow<UUIFloatdialog>();
  StopHammerEffect();
  if (hammer_clone_) hammer_clone_->SetActive(false);
}

}  // namespace game
