#include "game/social/roam/windows/uui_cruise_player_info.h"

#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"

namespace game {
namespace {

constexpr Vec3 kPortraitPosition{2, -125, 0}, kPortraitTurn{0, 180, 0};
constexpr float kPortraitScale = 130;
constexpr std::string_view kCruiseFeature = "Cruise";

}  // namespace

REGISTER_WINDOW(UUICruisePlayerInfo);

void UUICruisePlayerInfo::SetData(CastleRiskerView& view) {
  riskerView = Ref(&view);
  // Another player's words: shown as they are, never as markup.
  name_->SetText(view.Name);
  level_->SetText(view.Info ? std::to_string(view.Info->Level()) : "");
}

// Robots are the leads of players who are away: they can be visited, but not hugged.
void UUICruisePlayerInfo::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!riskerView) return;
  if (riskerView->isRobot) hug_->GetNode().SetActive(false);
  visit_->clicked.DisconnectAll();
  hug_->clicked.DisconnectAll();
  OnClick(hug_, [this] { AskForHug(); });
  mask = pic_->GetNode().Get<UIMaskClip>();
  ActiveSelfObject(visit_, riskerView->CruiseID != PlayerDataManager::S().PlayerID());
  OnClick(visit_, [this] { Visit(); });
  ShowPortrait();
}

void UUICruisePlayerInfo::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  if (!riskerView) HideWindow();
}

// While walking is not open yet, the button says what opens it, and goes nowhere.
void UUICruisePlayerInfo::Visit() {
  if (!riskerView || !SystemOpenManager::S().IsSystemOpenByName(kCruiseFeature, /*show_tips=*/true)) return;
  CruiseMgr::S().BeginVist(riskerView->CruiseID);
}

void UUICruisePlayerInfo::AskForHug() {
  CruiseMgr& roam = CruiseMgr::S();
  const Ref<CastleRiskerView> own = roam.Character();
  if (!riskerView) return;
  // Without a walker of one's own there is nobody to hug with.
  const float distance = own ? glm::distance(riskerView->GetPosition(), own->GetPosition()) : CruiseMgr::HugDistance;
  Debuger::Log(fmt::format("<color=#ff0000ff> distance : {}</color>", distance));
  if (distance >= CruiseMgr::HugDistance) {
    UUITipDrawer::S().ShowNotifyWord("visit_hug_self_outrange");
    HideWindow();
    return;
  }
  roam.RequestVisitorAction(PlayerDataManager::S().PlayerID(), riskerView->CruiseID, proto::AT_HUG, proto::ACT_REQUEST,
                            [window = Ref(this)] {
                              if (window) window->HideWindow();
                            });
}

void UUICruisePlayerInfo::ShowPortrait() {
  if (_character) _character->GetNode().Destroy();
  _character = nullptr;
  if (!riskerView->Info) return;
  _character = AvatarManager::S().GAvatarUI(riskerView->Info, Ref<Node>(&pic_->GetNode()), kPortraitPosition,
                                            FromEuler(kPortraitTurn), Vec3(kPortraitScale), "UI");
  if (mask) mask->SetDirty();
}

}  // namespace game
