#include "game/data/city_loader.h"

#include "game/commission/commission_manager.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/data/player_tribe_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/risker/change_job_manager.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_manager.h"

namespace game {
namespace {

void QueryWorkAtHome() {
  PlayerDataManager::S().QueryBuildingProduct();
  StoryManager::S().QueryStoryInfo();
  CommissionManager::S().QueryCommissions(proto::GET_LOGIN);
}

void QueryStoreRecords() {
  PlayerDataManager& store = PlayerDataManager::S();
  store.InitEquipMapStatus();
  store.InitProductionEquipment();
  store.InitPrizePoolInfo();
  store.InitNewBuildingList();
  store.InitNewMineralPointList();
  store.QueryVidozDiaryUnlockLines();
  store.QueryReceiveMapReward();
}

void QuerySocialRecords() {
  LeagueManager::S().RequestLeagueInfo();
  FriendManager::S().RequestFriendsList();
  FriendManager::S().SendGeoPositionToServer();
  Call(proto::C2S_RequestChatLoginToken());
  PlayerDataManager::S().GetChatBubbleInfo();
}

void QueryUnlocks() {
  ChangeJobManager::S().RequestUnlockProfessionList();
  PlayerTribeManager::S().QueryUnlockTribeService();
  SystemOpenManager::S().QueryInitList();
  UAppliaction::S().Runner().InitRecord();
}

}  // namespace

void LoadCityData(int64_t player_id, std::function<void(const proto::S2C_QueryCityInfo&)> on_loaded) {
  proto::C2S_QueryCityInfo request;
  request.set_player_id(player_id);
  Call(request, [player_id, on_loaded](const proto::S2C_QueryCityInfo& reply) {
    if (!IsOk(reply.code())) return;
    PlayerDataManager::S().ApplyCityInfo(reply, player_id);
    if (on_loaded) on_loaded(reply);
  });
  if (!CruiseMgr::S().InVisiting()) QueryWorkAtHome();
  QueryStoreRecords();
  QuerySocialRecords();
  QueryUnlocks();
}

}  // namespace game
