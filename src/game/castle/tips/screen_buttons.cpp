// The buttons that stand in the world, and the keeper of a tip that is always there.
#include "engine/base/global.h"
#include "engine/canvas/ui.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/tips/screen_tips.h"
#include "game/commission/windows/world/ui_new_world.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/ext/texts.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_TIP(UICruiseTip, "UICruiseTip");
REGISTER_TIP(UUITipGuideBtn, "UUITipGuideBtn");

void UICruiseTip::OnCreate() {
  begin_->clicked.DisconnectAll();
  if (UUIManager::S().GetUIWindow<UICastle>()) {
    OnClick(begin_, [] {
      if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->PointCruise();
    });
  }
  SetWord(begin_, "UI_StartCruise");
}

void UUITipGuideBtn::OnCreate() {
  OnClick(open_, SoundID::EClick, [this] { OpenNewWorld(); });
}

// Only while the new world is still closed to the player.
void UUITipGuideBtn::OpenNewWorld() {
  if (SystemOpenManager::S().IsSystemOpenByID(Constants()->NEWMAP_HUMAN_OPENID)) return;
  UINewWorld::ShowAsNavigation(/*auto_close=*/true, /*mask=*/true);
}

// The keeper.

Ref<TipRunner> TipRunner::Instance() {
  Ref<TipRunner>& instance = Global<Ref<TipRunner>>();
  if (!instance) instance = Node::Create("Tips")->Add<TipRunner>();
  return instance;
}

void TipRunner::OnUpdate() {
  if (type.empty()) return;
  Ref<UUITip> tip = UUIManager::S().TryToGetTip(instanceId);
  if (!tip) tip = UUIManager::S().TryToCreateTipByName(type);
  if (!tip) return;
  instanceId = tip->InstanceID();
  tip->Update();
}

}  // namespace game
