/*
 * Entering this gate saves and then drops what the running session holds about the player, loads
 * the welcome scene and opens the login window; leaving it only clears the net client's connection
 * callback.
 */
#include "game/core/app/login/login_gate.h"

#include "engine/scene/scenes.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/game_starter.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/ui_login.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_runer.h"
#include "game/net/net_client.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game {

// The save has to come before the resets, and an id of 0 leaves nothing to save.
void LoginGate::JoinGate() {
  // What only the store holds would be lost with it.
  if (PlayerDataManager::S().PlayerID() > 0) UAppliaction::S().PersistData();
  PlayerDataManager::Reset();
  ChatDataManager::Reset();
  SystemOpenManager::S().Clear();
  UAppliaction::S().Runner().Reset();
  CruiseMgr::Reset();
  AudioMgr::S().StopBGM();
  AudioMgr::S().StopCastleBGM();

  Scenes::LoadNow(GameStarter::kWelcomeScene, SceneMode::kAdd);
  UUIManager::S().ShowWindowsAsync<UILogin>([](UILogin&) { UUIManager::S().HideAllWindow(); },
                                            {.WType = WindowType::ConfirmBox});
}

// Whatever was set to run on connecting is dropped, so it cannot run once this gate is left.
void LoginGate::ExitGate() { NetClient::S().OnConnected = nullptr; }

}  // namespace game
