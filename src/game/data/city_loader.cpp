/*
 * Sends the query for a city and, in the same call, the other requests that entering a castle
 * needs, without waiting here for one reply before the next request. The city query alone is
 * repeated on refusal: its state travels by value from request to reply handler to delay and back.
 * The remaining requests are only started here.
 */
#include "game/data/city_loader.h"

#include "game/commission/commission_manager.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/data/player_tribe_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/net/net_client.h"
#include "game/risker/change_job_manager.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_manager.h"
#include "game/ui/windows/uui_message_box.h"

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

constexpr float kSecondsBeforeAskingAgain = 3;
// The first two refusals each lead to another request after the pause; the third opens the box.
constexpr int kMostRefusals = 3;

// The state of one load, handed on from attempt to attempt, so that the refusals add up across
// them.
struct CityQuery {
  int64_t player_id;
  std::function<void(const proto::S2C_QueryCityInfo&)> on_loaded;
  std::function<bool()> is_awaited;
  int refusals = 0;
};

// Declared ahead because this function and the coroutine below call each other.
void AskForCity(CityQuery query);

// Takes the query by value: the coroutine outlives the reply handler that starts it, so its frame
// has to own the state.
Coroutine AskAgainLater(CityQuery query) {
  co_await Seconds(kSecondsBeforeAskingAgain);
  // Tested again because the wait may have been given up during the pause.
  if (query.is_awaited()) AskForCity(std::move(query));
}

void AskForCity(CityQuery query) {
  proto::C2S_QueryCityInfo request;
  request.set_player_id(query.player_id);
  Call(request, [query](const proto::S2C_QueryCityInfo& reply) mutable {
    if (IsOk(reply.code())) {
      // The store is filled first, so that the callback can already read the city from it.
      PlayerDataManager::S().ApplyCityInfo(reply, query.player_id);
      if (query.on_loaded) query.on_loaded(reply);
      return;
    }
    // Without a predicate nobody is taken to be waiting, and the first refusal ends the load
    // quietly.
    if (!query.is_awaited || !query.is_awaited()) return;
    // After the last refusal the player is told, and asks again when ready: the game neither waits in silence nor
    // leaves by itself.
    if (++query.refusals == kMostRefusals) {
      Debuger::LogWaring("The city cannot be had from the server");
      // Must come before the lambda copies the query, or the next round would start at three and
      // step past the limit without matching it.
      query.refusals = 0;
      const auto again = [query] {
        if (query.is_awaited()) AskForCity(query);
      };
      UUIMessageBox::ShowConfirmBox(UAppliaction::S().Item("UI_Login_NoCastle"),
                                    UAppliaction::S().Item("UI_Login_Again"), again, {}, {}, {}, again);
      return;
    }
    UAppliaction::S().StartWork(AskAgainLater(std::move(query)));
  });
}

}  // namespace

void LoadCityData(int64_t player_id, std::function<void(const proto::S2C_QueryCityInfo&)> on_loaded,
                  std::function<bool()> is_awaited) {
  AskForCity({player_id, std::move(on_loaded), std::move(is_awaited)});
  // A visitor skips the building products, the story and the commissions.
  if (!CruiseMgr::S().InVisiting()) QueryWorkAtHome();
  QueryStoreRecords();
  QuerySocialRecords();
  QueryUnlocks();
}

}  // namespace game
