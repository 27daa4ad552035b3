/*
 * Brings the game up in steps: the SDK on creation, then crash reports, the welcome scene and the
 * root node, and at last the game itself once the quality settings signal that they have adapted.
 * With the SDK open, the way in leads through the welcome window and the server list; otherwise
 * the game starts at once.
 */
#include "game/core/app/game_starter.h"

#include "engine/platform/platform_services.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "game/core/app/framework/game_entry.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/login/server_list.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/ui_welcome.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kDefaultServerRetrySeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(GameStarter);

void GameStarter::OnCreated() { SDKManager::S().OnInit(); }

void GameStarter::OnStart() {
  PlatformServices::Current().StartCrashReports();
  // Connected before anything below can set off the signal, which would otherwise be missed.
  QualitySettingManager::GetInstance().OnAdaptFinish.Connect(*this, [this] { EnterGame(); });
  Scenes::LoadNow(kWelcomeScene, SceneMode::kAdd);
  // The root's creation starts the loading that ends in that signal, so it must not come earlier.
  UAppliaction::S().GetNode().GetOrAdd<GameEntry>();
}

void GameStarter::EnterGame() {
  // Entering happens once; a later adaptation must not start the game again.
  QualitySettingManager::GetInstance().OnAdaptFinish.Disconnect(*this);
  if (!SDKManager::SDKisOpen()) return UAppliaction::S().StartGame();
  UUIManager::S().TryToCreateWindow<UIWelcome>()->ShowWindow(false);
  StartCoroutine(*this, DownloadServerList(kDefaultServerRetrySeconds, ConnectToDefaultServer));
}

}  // namespace game
