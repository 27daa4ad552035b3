/*
 * Runs a floating row of buttons for one building. ShowFunction or ShowConfigFunction stores the
 * list of buttons, and OnUpdateUIData copies it into rows when the window is shown. A press plays
 * a sound picked by the row's key, then hands the row's enabled state to the action the row holds.
 * From OnShow to OnHide the ring also keeps the castle masked. Both of the calls that store a list
 * clear OnHidden, so a caller has to set it after them.
 */
#include "game/castle/windows/ui_building_function.h"

#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/ui_utils.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// The keys are sprite names and also the buttons' identities: GoBackByKey finds the cancel button,
// and a press finds its sound, by comparing them.
constexpr std::string_view kRotateKey = "Icon_zhuan", kCancelKey = "Icon_Cuo", kOkKey = "Icon_Dui";
constexpr std::string_view kPackUpOneKey = "Icon_shou", kPackUpAllKey = "Icon_shouAll";
constexpr std::string_view kIconFolder = "BuildingFunction";
constexpr int32_t kCanPackUp = 1;

Function Entry(std::string_view key, UIBuildingFunction::Action action, bool one_time = true) {
  Function entry;
  entry.key = key;
  entry.action = std::move(action);
  entry.OneTime = one_time;
  return entry;
}

// Calls the action that is set on the ring when the button is pressed, not the one that was set when it was made.
UIBuildingFunction::Action Forward(UIBuildingFunction::Action UIBuildingFunction::* action) {
  // Only the member pointer is captured, so OK, Cancel and Rotation may be set after the list is
  // built; one that is still empty makes its button do nothing.
  return [action](bool enable, UIBuildingFunction& ring) {
    if (ring.*action) (ring.*action)(enable, ring);
  };
}

}  // namespace

REGISTER_WINDOW(UIBuildingFunction);

std::vector<Function> UIBuildingFunction::defaultList() const {
  return {Entry(kRotateKey, Forward(&UIBuildingFunction::Rotation), /*one_time=*/false),
          Entry(kCancelKey, Forward(&UIBuildingFunction::Cancel)), Entry(kOkKey, Forward(&UIBuildingFunction::OK))};
}

UIBuildingFunction& UIBuildingFunction::ShowFunction(int64_t building_id, std::optional<std::vector<Function>> list) {
  BuildID = building_id;
  OnHidden = nullptr;
  list_ = list ? std::move(*list) : defaultList();
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(building_id);
  if (building && building->Config() && building->Config()->PackUp == kCanPackUp) {
    // Each insert goes to the front, so the default ring reads: pack up all, pack up one, rotate,
    // cancel, OK. The indexes of the caller's own entries grow by two, which SetDisEnable does not
    // correct for.
    list_.insert(list_.begin(), Entry(kPackUpOneKey, &UIBuildingFunction::PackUpOne));
    list_.insert(list_.begin(), Entry(kPackUpAllKey, &UIBuildingFunction::PackUpAll));
  }
  return *this;
}

UIBuildingFunction& UIBuildingFunction::ShowConfigFunction(int32_t config_id,
                                                           std::optional<std::vector<Function>> list) {
  cfgID = config_id;
  OnHidden = nullptr;
  list_ = list ? std::move(*list) : defaultList();
  return *this;
}

void UIBuildingFunction::SetDisEnable(bool disenable, int index) {
  // The list and the rows are bounded separately because their counts are matched only in
  // OnUpdateUIData. The flag kept in the list is what a later refresh applies again.
  if (index >= 0 && index < std::ssize(list_)) list_[index].enable = !disenable;
  if (index < 0 || index >= rows_.Count()) return;
  ContentTableModel& row = rows_[index];
  UIUtils::ResetImageLightAndBig(row.image, my_sequence_);
  row.SetEnable(!disenable);
  if (!disenable) UIUtils::SetImageLightAndBig(row.image, my_sequence_, {});
}

// An empty list gives index -1, which both range checks in SetDisEnable turn away.
void UIBuildingFunction::SetDisEnableLast(bool disable) { SetDisEnable(disable, static_cast<int>(list_.size()) - 1); }

float UIBuildingFunction::RingScreenHeight() const { return content_->ScreenBox().Size().y; }

void UIBuildingFunction::UpdatePosition(Vec2 view_point) {
  const Vec2 size = Rect()->Size();
  // x is moved left by half the row's width: at 0.5 of a window 1000 wide, with a row 200 wide, it
  // becomes 400.
  root_->SetAnchoredPosition({view_point.x * size.x - 0.5f * content_->Size().x, view_point.y * size.y});
}

void UIBuildingFunction::PackUpOne(bool, UIBuildingFunction& ring) {
  BuildingMgr::S().PackUpBuild(false, ring.BuildID);
}

void UIBuildingFunction::PackUpAll(bool, UIBuildingFunction& ring) {
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(ring.BuildID);
  if (!building || !building->Config()) return;
  UAppliaction& root = UAppliaction::S();
  // The callback copies the id, since the ring may stand for another building by the time the
  // player confirms.
  UUIMessageBox::ShowConfirmBox(
      TextUtility::Format(root.Item("UI_BuildingPackUpDesc"), root.Item(building->Config()->Name)),
      root.Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
      [id = ring.BuildID] { BuildingMgr::S().PackUpBuild(true, id); }, root.Item("UI_MessageBox_BtnCancel"));
}

void UIBuildingFunction::OnShow() {
  UUIAutoGenWindow::OnShow();
  CastleGridManager::S().ShowOrHideSideLine(true);
  ShowMask(true);
  OnUpdateUIData();
  mask_image_->SetTakesHits(!BuildingMgr::S().AnyRoadEditorState());
}

void UIBuildingFunction::OnHide() {
  UUIAutoGenWindow::OnHide();
  ShowMask(false);
  // The callback is taken out before it runs, so it runs once for each time it is set, and a new
  // OnHidden set from inside it is kept.
  if (const auto hidden = std::exchange(OnHidden, nullptr)) hidden();
  CastleGridManager::S().ShowOrHideSideLine(false);
}

// While the ring shows, rewards over buildings step aside and a drag that starts on the ring still moves the building.
void UIBuildingFunction::ShowMask(bool mask) {
  if (had_masked_ == mask) return;
  had_masked_ = mask;
  CastlePerceptionView::S().Each<CastleBuildingView>([&](CastleBuildingView& view) {
    view.ShowBuildingTips(!mask);
    return false;
  });
  UAppliaction::S().IgnoreEvent = mask;
}

void UIBuildingFunction::OnUpdateUIData() {
  UUIAutoGenWindow::OnUpdateUIData();
  rows_.SetCount(static_cast<int>(list_.size()));
  for (int i = 0; i < rows_.Count(); ++i) {
    ContentTableModel& row = rows_[i];
    row.entry = list_[i];
    row.ring = Ref(this);
    // SetSprite marks the row as enabled, so the list's own flag must be applied after it.
    row.SetSprite(list_[i].key);
    row.SetEnable(list_[i].enable);
  }
  WatchStatus();
}

// The ring goes when the building it stands by starts or ends a work.
void UIBuildingFunction::WatchStatus() {
  const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(BuildID);
  if (!view || !view->DataInfo) return;
  const proto::BuildingStatus status = view->DataInfo->GetBuildingStatus();
  // The first status read has nothing to be compared with and is only recorded.
  if (last_status_ && *last_status_ != status) HideWindow(false, false);
  last_status_ = status;
}

// The back key cancels as the ring's own cancel does: hidden alone, the ring would leave what is being placed or drawn
// on the ground with no way to finish or drop it.
bool UIBuildingFunction::GoBackByKey() {
  for (int index = 0; index < rows_.Count(); ++index) {
    ContentTableModel& row = rows_[index];
    if (row.Key != kCancelKey) continue;
    AudioMgr::S().PlaySound(SoundID::EClickCancel);
    OnFunctionClick(row);
    // The cancel action may have hidden the ring already; this covers an action that did not, or
    // an empty one.
    if (IsVisable()) HideWindow(/*force=*/true, /*immediately=*/true);
    return true;
  }
  return false;
}

void UIBuildingFunction::OnFunctionClick(ContentTableModel& row) {
  // A greyed button still calls its action, with enable false, so the action itself decides what a
  // press then does.
  if (row.entry.action) row.entry.action(row.enable, *this);
}

void UIBuildingFunction::ContentTableModel::OnCreate() {
  button->clicked.Connect(*this, [this] {
    // Key is read at the press, not at creation, because a refresh can give the same row another
    // entry.
    const std::string_view sound = Key == kCancelKey   ? SoundID::EClickCancel
                                   : Key == kRotateKey ? SoundID::ERotateBuilding
                                                       : SoundID::EClickOK;
    AudioMgr::S().PlaySound(sound);
    if (ring) ring->OnFunctionClick(*this);
  });
}

void UIBuildingFunction::ContentTableModel::SetSprite(std::string_view sprite_key) {
  enable = true;
  Key = sprite_key;
  icon->SetSprite(ResourcesManager::S().LoadIconWithFolder(sprite_key, kIconFolder));
}

void UIBuildingFunction::ContentTableModel::SetEnable(bool is_enable) {
  enable = is_enable;
  SetGrayState(image, !is_enable);
  SetGrayState(icon, !is_enable);
}

}  // namespace game
