// A tour of the whole game by its own controls, on which the first request of each type meets a fault of the server:
// a refusal, an answer after the client has stopped waiting, a lost connection, an empty reply or one whose ids name
// nothing. Each stop of the tour is played again until a playing of it meets no new fault and ends where it should,
// so that every fault is followed by play that shows the game has come through it.
#include <fmt/ranges.h>

#include <filesystem>
#include <iostream>
#include <regex>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/app.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "game/avatar/creation/character_gate.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/click_unlock_tips.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/ext/conversions.h"
#include "game/data/models/item_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/net_client.h"
#include "game/net/request_handler.h"
#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/recruit/ui_new_risker_get.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_model.h"
#include "game/social/relations/acquaintances.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "journeys/hold/faults.h"
#include "journeys/hold/store_summary.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "server/rules/world/tribes.h"
#include "support/server/test_client.h"

namespace test {
namespace {

using namespace game;
using Fault = TestServer::Fault;

// The parts of the tour, each from a castle set up for it.
enum class Leg {
  kLoading,
  kLoginScreen,
  kLand,
  kGoods,
  kBuilding,
  kRuin,
  kProduction,
  kMine,
  kSettings,
  kStory,
  kLife,
  kTasks,
  kDay,
  kSocial,
  kBeach,
  kReconnect,
  kCreation,
  kShop,
  kSheet,
  kCommission,
  kSmithy,
  kWelfare,
  kVisit,
  kDiary,
  kWalk,
  kFreeStory,
  kHarp,
  kLesson,
  kChat,
  kSign,
  kLetter,
  kTribe,
  kHug
};

// Each request that the game sends, and the leg of the tour that sends it.
const std::map<std::string, Leg> kToured = {
    // While the castle loads.
    {"C2S_AddFeeling", Leg::kLoading},
    {"C2S_BindAccount", Leg::kLoading},
    {"C2S_CastleInitComplete", Leg::kLoading},
    {"C2S_LoadingOk", Leg::kLoading},
    {"C2S_LogMessage", Leg::kLoading},
    {"C2S_Login", Leg::kLoading},
    {"C2S_PingReport", Leg::kLoading},
    {"C2S_QueryCityInfo", Leg::kLoading},
    {"C2S_QueryCommissionQueue", Leg::kLoading},
    {"C2S_QueryDiary", Leg::kLoading},
    {"C2S_QueryEquipMakeQueue", Leg::kLoading},
    {"C2S_QueryFreeGoods", Leg::kLoading},
    {"C2S_QueryFriend", Leg::kLoading},
    {"C2S_QueryGuide", Leg::kLoading},
    {"C2S_QueryPaperQueue", Leg::kLoading},
    {"C2S_QueryPrizePoolGroup", Leg::kLoading},
    {"C2S_QueryProductList", Leg::kLoading},
    {"C2S_QueryQuestList", Leg::kLoading},
    {"C2S_QueryReceiveMapReward", Leg::kLoading},
    {"C2S_QueryUnlockFun", Leg::kLoading},
    {"C2S_QueryUnlockTribe", Leg::kLoading},
    {"C2S_RequestChatLoginToken", Leg::kLoading},
    {"C2S_ClientConnectChatServerOk", Leg::kLoading},
    {"C2S_RiskerEatFood", Leg::kLoading},
    {"C2S_SelectChatInfo", Leg::kLoading},
    {"C2S_SelectMyLeague", Leg::kLoading},
    {"C2S_UnlockProfessionInfo", Leg::kLoading},
    // New land.
    {"C2S_UnLockBlock", Leg::kLand},
    {"C2S_AssignRiskerBlock", Leg::kLand},
    {"C2S_QuickFinishBlock", Leg::kLand},
    {"C2S_CompletedUnLockBlock", Leg::kLand},
    {"C2S_DiamondBuyItem", Leg::kLand},
    // The warehouse and its overflow, the shop and the rent of a house.
    {"C2S_SoldItem", Leg::kGoods},
    {"C2S_ClearUpBarn", Leg::kGoods},
    {"C2S_DiscardItem", Leg::kGoods},
    {"C2S_WithdrawItem", Leg::kGoods},
    {"C2S_AddBarnCapacity", Leg::kGoods},
    {"C2S_FinishProductionItem", Leg::kGoods},
    {"C2S_BuildingReceiveGold", Leg::kGoods},
    {"C2S_BuildingInfo", Leg::kGoods},
    // Building, moving, packing up, roads and upgrades.
    {"C2S_ConstructBuilding", Leg::kBuilding},
    {"C2S_AssignRisker", Leg::kBuilding},
    {"C2S_FinishBuilding", Leg::kBuilding},
    {"C2S_CompleteBuilding", Leg::kBuilding},
    {"C2S_MoveBuilding", Leg::kBuilding},
    {"C2S_PackUpBuild", Leg::kBuilding},
    {"C2S_ConstructRoad", Leg::kBuilding},
    {"C2S_RemoveRoad", Leg::kBuilding},
    {"C2S_UpBuilding", Leg::kBuilding},
    {"C2S_QueryNotice", Leg::kBuilding},
    // The farm's lines.
    {"C2S_AssignRiskerProductionItem", Leg::kProduction},
    {"C2S_ProductionItem", Leg::kProduction},
    {"C2S_QueryOpenProductionLineCost", Leg::kProduction},
    {"C2S_AddProductionLine", Leg::kProduction},
    {"C2S_QueryBuildingProductList", Leg::kProduction},
    {"C2S_LeaveProduction", Leg::kProduction},
    {"C2S_ReceiveCompleteEquip", Leg::kProduction},
    // The mine.
    {"C2S_AssignProductionMineral", Leg::kMine},
    // An account linked and unlinked in the settings.
    {"C2S_BindAccountCallback", Leg::kSettings},
    {"C2S_UnBindAccount", Leg::kSettings},
    // A townsperson's talk.
    {"C2S_RiskerEvent", Leg::kStory},
    // The castle's own life.
    {"C2S_KillMonster", Leg::kLife},
    // Commissions, quests, a profession and the city's promotion.
    {"C2S_RewardCommission", Leg::kTasks},
    {"C2S_BattleCommissionAssembled", Leg::kTasks},
    {"C2S_QueryFinishBattleCommission", Leg::kTasks},
    {"C2S_CompleteCommissionImmediately", Leg::kTasks},
    {"C2S_WaitRefreshCommission", Leg::kTasks},
    {"C2S_RemoveCommission", Leg::kTasks},
    {"C2S_CleanCommissionRefreshTime", Leg::kTasks},
    {"C2S_QuestReward", Leg::kTasks},
    {"C2S_CityPromote", Leg::kTasks},
    {"C2S_QueryZhuanzhiProperty", Leg::kTasks},
    {"C2S_ChangeProfession", Leg::kTasks},
    // The adventurers' own day, and what the steps of their trees would ask.
    {"C2S_RiskerRest", Leg::kDay},
    {"C2S_QueryRiskerRest", Leg::kDay},
    {"C2S_UpdateRisker", Leg::kDay},
    {"C2S_RiskerStartEvent", Leg::kDay},
    {"C2S_RiskerEnterScene", Leg::kDay},
    {"C2S_RepairEquipment", Leg::kDay},
    {"C2S_StartCollect", Leg::kDay},
    // A trip out to the beach.
    {"C2S_QueryEnterScene", Leg::kBeach},
    // The connection lost in the castle, and logged in again over a new one.
    {"C2S_ReLogin", Leg::kReconnect},
    // Neighbours, strangers and friends.
    {"C2S_SelectNearByPlayer", Leg::kSocial},
    {"C2S_SelectStrangerList", Leg::kSocial},
    {"C2S_AddStranger", Leg::kSocial},
    {"C2S_ApplyFriend", Leg::kSocial},
    // A new account's lord and partner.
    {"C2S_CreateRole", Leg::kCreation},
    // The adventurer shop: its offers, refreshed, and one hired.
    {"C2S_RiskerShopInfo", Leg::kShop},
    {"C2S_RefreshRiskerShop", Leg::kShop},
    {"C2S_BuyRisker", Leg::kShop},
    // An adventurer's sheet: a new name, a sword put on and taken off, the biography, and the adventurer dismissed.
    {"C2S_UpdateRiskerName", Leg::kSheet},
    {"C2S_WearEquipment", Leg::kSheet},
    {"C2S_UnWearEquipment", Leg::kSheet},
    {"C2S_QueryFreeStory", Leg::kSheet},
    {"C2S_RemoveRisker", Leg::kSheet},
    // A battle commission's detail, and a team sent out from it.
    {"C2S_TapCommissionIcon", Leg::kCommission},
    {"C2S_StartCommission", Leg::kCommission},
    // A sword made in the smithy.
    {"C2S_ProductionEquip", Leg::kSmithy},
    // The seven-day sign-in and the online reward's cards.
    {"C2S_GetSevenDayLoginWelfare", Leg::kWelfare},
    {"C2S_GetOnlineRewardWelfare", Leg::kWelfare},
    // A friend's city visited from the friend list, and home again.
    {"C2S_ExitOtherPlayerCity", Leg::kVisit},
    // A line of the diary wiped open, a point of its treasure map dug up and the map's chest opened.
    {"C2S_DiaryUnlockLine", Leg::kDiary},
    {"C2S_ReceiveLevelReward", Leg::kDiary},
    {"C2S_ReceiveClearMapReward", Leg::kDiary},
    // The lead dropped into the castle to walk, and called back.
    {"C2S_EnterOtherPlayerCity", Leg::kWalk},
    // A free story's question answered.
    {"C2S_SelectFreeStory", Leg::kFreeStory},
    {"C2S_RemoveRiskerEventID", Leg::kFreeStory},
    // A tune of the harp played to its end.
    {"C2S_ExtractPrizePool", Leg::kHarp},
    // A lesson that gives its preset adventurer, and records that it is done.
    {"C2S_CreateDefaultRisker", Leg::kLesson},
    {"C2S_UpdateGuide", Leg::kLesson},
    // A line posted to the league's room of the chat.
    {"C2S_ServerToChat", Leg::kChat},
    // The harp's sign in the castle, tapped once recruiting has opened.
    {"C2S_ClickOpenFunction", Leg::kSign},
    // The guard's word that a quest sends the player to hear, and the capital's letter of the next quest, signed with
    // the city's name.
    {"C2S_NpcDialogSeq", Leg::kLetter},
    {"C2S_UpdateCityName", Leg::kLetter},
    // The river folk's friendship reward, claimed in the tribes' window.
    {"C2S_ReceiveTribeFriendReward", Leg::kTribe},
    // A neighbour who walks by asked for a hug from his card.
    {"C2S_ClientAction", Leg::kHug},
};

// Requests that a leg sends another way than the leg above that tours them, and that meet the fault there as well.
const std::multimap<std::string, Leg> kTouredAgain = {
    // A ruin repaired from a tap on it and from the hammer over it, as the level-up window upgrades a building, and an
    // unbuilt workshop built by the hammer of its panel, which closes once the answer comes.
    {"C2S_UpBuilding", Leg::kRuin},
    // The warehouse's upgrade finished early in the upgrade window, as a new house is finished from its tip.
    {"C2S_FinishBuilding", Leg::kBuilding},
    // The rent finished early in the house's rooms, as the shop's sale window finishes its takings.
    {"C2S_FinishProductionItem", Leg::kGoods},
    // A line of the farm finished early, and the mine's team called back for diamonds.
    {"C2S_FinishProductionItem", Leg::kProduction},
    // What a recipe lacks, bought as it is started, which is asked for at once after the purchase, where the field's
    // wood is bought before its clearing is offered again.
    {"C2S_DiamondBuyItem", Leg::kProduction},
    {"C2S_FinishProductionItem", Leg::kMine},
    // The haul of the mine's team collected in its window, as the rent is in the house's rooms, and from the token over
    // the mine.
    {"C2S_BuildingReceiveGold", Leg::kMine},
    // Another place bought for the mine's team, as the farm buys another line.
    {"C2S_QueryOpenProductionLineCost", Leg::kMine},
    {"C2S_AddProductionLine", Leg::kMine},
    // A walk called back, as a visit is left.
    {"C2S_ExitOtherPlayerCity", Leg::kWalk},
};

// The rest of what the game sends, and why the tour does not bring it about.
const std::map<std::string, std::string> kNotToured = {
    {"C2S_TestPvP",
     "sent by the fight test, a developers' scene with a client of its own; its journeys play a late answer"},
    {"C2S_TestPvE",
     "sent by the fight test, a developers' scene with a client of its own; its journeys play a late answer"},
    {"C2S_UseItem", "no item of the starter game is used from the warehouse, and the local server has no rule for it"},
    {"C2S_AcceptQuest", "the local server begins each quest by itself once it is open, so none waits to be taken"},
    {"C2S_GMCommand",
     "sent from the GM tool of a debugging set-up, which the tour does not play; its journeys play a server without "
     "GM commands"},
    {"C2S_SetPriorityCollectionPoint",
     "sent from the window that marks a collection point, which no control of this build opens, and the local server "
     "has no rule for it"},
    {"C2S_StopCollect",
     "sent once the time of a gatherer at a collection point is up; the store holds no collection point, for the "
     "local server sends none and nothing fills them, so the check stops before it asks, and the server has no rule "
     "for it"},
    {"C2S_OneKeyRewardCommission",
     "sent from the report of commissions that ended while the player was away, which nothing of the game opens by "
     "its type: a quest's help may open a window by its name, and none names it"},
    {"C2S_FirstOpenApplication",
     "sent as a letter put away unsigned reaches its button on the main screen; the one letter of this build opens "
     "from a quest's book, with the main screen put away, so that it folds where it is and tells nothing"},
    {"C2S_UpdateGeoPos", "sent once the platform gives the player's place, which this build does not ask for"},
};

class FaultTour : public MeetsFaults<BuildingByHand>, public testing::WithParamInterface<std::tuple<Leg, Fault>> {
 protected:
  static constexpr int kAttempts = 8;

  Leg TheLeg() const { return std::get<0>(GetParam()); }
  Fault TheFault() const { return std::get<1>(GetParam()); }
  bool AnsweredTruly() const { return IsAnsweredTruly(TheFault()); }

  // A late answer comes once the client has stopped waiting for it, and once the window that asked has closed: the
  // pages are left by the back key, as a player leaves them, and what the key leaves open is closed after them.
  static constexpr int kMostPages = 8;
  void CloseWhatAsked() {
    const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
    if (!castle || !castle->InitCompleted() || UUIManager::S().GetUIWindowByName("UUILoading")) return;
    // The harp is left by its own button, which takes the camera back to the castle.
    if (player.IsShown("UISummon/Close") && !UUIManager::S().IsInputBlocked()) player.Tap("UISummon/Close");
    for (int page = 0; page < kMostPages && UUIManager::S().NavigationList().size() > 1; ++page) {
      PressKey(engine::Key::kBack);
      StepSeconds(0.5f);
    }
    UUIManager::S().HideAllWindowExceptSpecial();
    StepSeconds(1);
  }
  void WaitOutLateAnswers() {
    if (TheFault() != Fault::kLateAnswer) return;
    for (int round = 0; round < 3 && Net().HasPendingRequests(); ++round) {
      WaitOutTheClient();
      CloseWhatAsked();
      server.Release();
      StepSeconds(1);
    }
  }

  // Wherever the last stop or fault left the player, back in the castle with only the main screen open.
  void BackInTheCastle() {
    if (App::WantsToQuit()) player.Restart();
    if (UAppliaction::Get<OutLandGate>()) Root().GoToCastle(Root().MyRaceType);
    if (!UAppliaction::Get<CastleGate>() && player.IsShown("UILogin/bt_login")) player.Tap("UILogin/bt_login");
    if (!UAppliaction::Get<CastleGate>()) player.EnterCastle("ada");
    player.WaitForCastle();
    CancelWhatIsPlaced();
    UUIManager::S().HideAllWindowExceptSpecial();
    UICastle::ShowMainScreen();
    StepSeconds(1);
  }

  // Plays the stop until a playing of it meets no new fault and gets to its end.
  // Each playing begins in the castle, or where the last one left the player.
  enum class From { kTheCastle, kWhereItLeft };
  void Visit(std::string_view stop, const std::function<void()>& play, From from = From::kTheCastle) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const int faulted = server.FaultsMet();
      bool ended = true;
      try {
        if (from == From::kTheCastle) BackInTheCastle();
        play();
      } catch (const std::runtime_error& error) {
        ended = false;
        std::cout << fmt::format("{}, try {}: {}\n", stop, attempt + 1, error.what());
      }
      WaitOutLateAnswers();
      GatherErrors();
      ASSERT_THAT(exceptions_, testing::IsEmpty()) << stop;
      if (ended && server.FaultsMet() == faulted) return;
    }
    ADD_FAILURE() << stop << " is not played through once its requests have met the fault";
  }
  // A stop that sends a request which another stop has sent before, another way: the next request of the type meets
  // the fault again.
  template <class Request>
  void VisitAnotherWay(std::string_view stop, const std::function<void()>& play) {
    server.FaultNext<Request>(TheFault());
    Visit(stop, play);
    EXPECT_FALSE(server.FaultWaits<Request>()) << stop << " sends no " << Request::descriptor()->name();
  }

  // Input is free again, and where the server answered truly the store agrees with it.
  void ExpectPlayable() {
    ExpectPlayableOnceTheFaultsEnd();
    if (AnsweredTruly()) EXPECT_EQ(StoreSummary(), ServerSummary(server.GetPlayer("ada")));
  }

  // Whatever the first request of each type meets from the start of the game, the player gets in: at once, once the
  // client has asked again, or by the button of the notice or of the login window. The game is started again until a
  // start meets no new fault, so that a castle loaded from records that named nobody is followed by one loaded truly,
  // whose people's requests meet the fault in their turn. The platform's account logs in by itself; on the login
  // screen the player chooses the server and types the name.
  void TheLoading() {
    if (TheLeg() == Leg::kLoginScreen) {
      player.Launch();
      player.Tap("UUISelectServer/bt_server");
      player.Tap("UUISelectServer/bt_connect");
      player.TypeInto("UILogin/tf_name", "ada");
      player.Tap("UILogin/bt_login");
    } else {
      player.Launch("ada");
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const size_t faulted = server.FaultedTypes().size();
      if (attempt > 0) player.Restart();
      GetIn();
      if (attempt > 0 && server.FaultedTypes().size() == faulted) return;
    }
    ADD_FAILURE() << "the loading is not played through once its requests have met the fault";
  }
  void GetIn() {
    constexpr int kWaits = 40;
    constexpr double kLife = 20;  // in which people eat and greet
    constexpr double kInputSeconds = 10;
    const auto in = [] {
      const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
      return castle && castle->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading") &&
             !UUIManager::S().IsInputBlocked();
    };
    for (int wait = 0; wait < kWaits && !in(); ++wait) {
      if (TheFault() == Fault::kLateAnswer) {
        WaitOutTheClient();
      } else {
        StepSeconds(2);
      }
      server.Release();
      for (const char* button : {"UUIMessageBox/Bt_OK", "UUISelectServer/bt_connect", "UILogin/bt_login"}) {
        // A login that was on its way may have got in meanwhile and closed the window.
        std::ignore = StepUntil([] { return !UUIManager::S().IsInputBlocked(); }, kInputSeconds);
        if (player.IsShown(button)) player.Tap(button);
      }
      GatherErrors();
    }
    player.WaitForCastle();
    StepSeconds(kLife);
    WaitOutLateAnswers();
    GatherErrors();
  }

  // The meadow east of the village, finished for diamonds, and the field to the south, for which wood is bought,
  // cleared
  // in its time.
  static constexpr int32_t kMeadow = 2, kSouthField = 3;
  static constexpr double kSouthFieldSeconds = 5;
  static constexpr int64_t kSouthFieldWood = 150;
  static Ref<CastleRegionView> Block(int32_t config_id) {
    return CastlePerceptionView::S().FindOneI<CastleRegionView>([&](const CastleRegionView& view) {
      return view.GetReginInfo() && view.GetReginInfo()->config_id() == config_id;
    });
  }
  void TapBlock(int32_t config_id) {
    const Ref<CastleRegionView> block = Block(config_id);
    if (!block) throw std::runtime_error("the block is not in the castle");
    const Vec3 top = block->WorldTop();
    Gate().CameraControllor()->SetLookAt(top);
    StepSeconds(2);
    TapAt(OnScreen(top));
    StepSeconds(0.5f);
  }
  static const proto::BlockInfo& BlockInfo(int32_t config_id) {
    return PlayerDataManager::S().GetReginInoDataByID(config_id)->blockInfo;
  }
  // Pays for the clearing, and puts a builder on it from the window that follows or from the block's progress tip.
  void ClearBlock(int32_t config_id) {
    if (BlockInfo(config_id).block_status() < proto::BS_UNLOCKING) {
      TapBlock(config_id);
      player.WaitFor("UUIUnlockCondition/BtnSure");
      if (player.IsShown("UUIUnlockCondition/BtnGet")) {  // what is short is bought for diamonds first
        player.Tap("UUIUnlockCondition/BtnGet");
        player.Tap("UUIAssetNotEnoughTip/BtnSure");
        player.WaitUntil("the wood bought", [] { return Owned(kWood) >= kSouthFieldWood; });
        player.WaitFor("UUIUnlockCondition/BtnSure");
      }
      player.Tap("UUIUnlockCondition/BtnSure");
      player.WaitUntil("the clearing", [&] { return BlockInfo(config_id).block_status() == proto::BS_UNLOCKING; });
      StepSeconds(1);
    }
    if (BlockInfo(config_id).block_status() == proto::BS_UNLOCKING && BlockInfo(config_id).risker_id() == 0) {
      if (!player.IsShown("UIAssignRisker")) {
        TapBlock(config_id);
        player.Tap("bt_Assign_Risker");
      }
      player.Tap("UIAssignRisker/Candidate_0000/SelectRiskerBtn");
      player.Tap("UIAssignRisker/BtnStartWork");
      player.WaitUntil("a builder on the block", [&] { return BlockInfo(config_id).risker_id() != 0; });
    }
  }
  void TheLand() {
    Visit("new land finished for diamonds", [&] {
      ClearBlock(kMeadow);
      if (BlockInfo(kMeadow).block_status() == proto::BS_UNLOCKING) {
        TapBlock(kMeadow);
        player.Tap("bt_quick_finish");
        player.Tap("UUIMessageBoxFrame/BtnSure");
      }
      player.WaitUntil("the meadow open", [] { return BlockInfo(kMeadow).block_status() == proto::BS_UNLOCKED; });
    });
    Visit("new land cleared in its time", [&] {
      ClearBlock(kSouthField);
      if (BlockInfo(kSouthField).block_status() == proto::BS_UNLOCKING) {
        StepSeconds(kSouthFieldSeconds);
        TapBlock(kSouthField);
      }
      player.WaitUntil("the field open", [] { return BlockInfo(kSouthField).block_status() == proto::BS_UNLOCKED; });
    });
  }

  // Of the store, as the player sees them.
  static int64_t Owned(int32_t item) { return PlayerDataManager::S().GetItemNumByType(item); }
  static std::string CellOf(int32_t item_id) {
    for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
      if (item->Type() == item_id) return fmt::format("UIWarehouse/warehouse_{:04}", item->Index());
    }
    throw std::runtime_error(fmt::format("no stack of {}", item_id));
  }
  static int64_t Waiting() { return PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP); }
  static bool SaysTheWarehouseIsFull() {
    return std::ranges::any_of(engine::FindComponents<engine::Text>(), [](const Ref<engine::Text>& text) {
      return text->GetText() == "The warehouse is full.";
    });
  }
  int64_t ServerCount(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }
  proto::BuildingInfo ServerBuilding(int64_t id) {
    const server::Player ada = server.GetPlayer("ada");
    const auto found = std::ranges::find(ada.buildings(), id, &proto::BuildingInfo::id);
    if (found == ada.buildings().end()) throw std::runtime_error(fmt::format("no building {} on the server", id));
    return *found;
  }
  // Above the level, or on its way up from it.
  bool IsRaisedFrom(int64_t id, int32_t level) {
    const proto::BuildingInfo building = ServerBuilding(id);
    return building.level() > level || building.status() == proto::UP;
  }
  static bool IsRaisedInTheStore(int64_t id, int32_t level) {
    const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(id);
    return building && (building->Level() > level || building->GetBuildingStatus() == proto::UP);
  }
  void OpenWarehouse() {
    player.Tap("UIPlayerInfo/BtnStore");
    player.WaitFor("UIWarehouse/BtnPack");
  }
  static constexpr int64_t kCycleLeft = 12000, kShopCycleLeft = 3'600'000, kShopCycleGold = 170;
  // Free ground west of the village, for a house whose rent is an hour off, and south of it, for a shop whose takings
  // wait.
  static constexpr CellPoint kFarHouse{14, 35}, kReadyShop{10, 49};
  // The shop of a new city with Finn at work in it, the last house with its rent due soon, the first with its rent
  // waiting, the warehouse at its top level, a new house whose rent is an hour off, and a second shop whose takings
  // wait, with Nell at work in it.
  void SetUpEarnings() {
    PlayerSeed seed = server.Seed("ada");
    shop_ = seed.BuildingId(kShop);
    house_ = seed.BuildingId(kHouse);
    const int64_t finn = seed.RiskerId(kFinn);
    seed.With([&](server::Context& context) {
      for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
        if (building.id() == house_) building.set_gold_full_time(context.now + kCycleLeft);
        if (building.config_id() == kHouse && building.id() != house_ && full_house_ == 0) {
          full_house_ = building.id();
          building.set_gold_full_time(context.now - 1000);
        }
        if (building.config_id() == kWarehouse) building.set_level(3);  // whose top level has room added
      }
    });
    seed.Selling(shop_, finn, kShopCycleGold, kShopCycleLeft);
    far_house_ = seed.BuildingAt(kHouse, kFarHouse.X, kFarHouse.Y).BuildingId(kHouse);
    seed.With([&](server::Context& context) {
      server::BuildingById(context, far_house_).set_gold_full_time(context.now + kShopCycleLeft);
    });
    ready_shop_ = seed.BuildingAt(kShop, kReadyShop.X, kReadyShop.Y).BuildingId(kShop);
    seed.Selling(ready_shop_, seed.RiskerId(kNell), kShopCycleGold, -1000);
  }
  void TheGoods() {
    Visit("a sale", [&] {
      const int64_t wood = ServerCount(kWood);
      OpenWarehouse();
      player.Tap(CellOf(kWood));
      player.Tap("UUIWarehouseItemTip/BtnLeft");
      player.Tap("UUIWarehouseItemTip/BtnSellSure");
      player.WaitUntil("the wood sold", [&] { return ServerCount(kWood) < wood; });
    });
    Visit("tidying", [&] {
      OpenWarehouse();
      const size_t before = server.Requests<proto::C2S_ClearUpBarn>().size();
      player.Tap("UIWarehouse/BtnPack");
      player.WaitForText("");
      if (server.Requests<proto::C2S_ClearUpBarn>().size() == before) throw std::runtime_error("nothing tidied");
    });
    Visit("the overflow", [&] {
      const int64_t waiting = Waiting();
      OpenWarehouse();
      player.Tap("UIWarehouse/BtnTempWarehouse");
      player.Tap("UUITempWarehouse/Temp_0000");
      player.Tap("UUIWarehouseItemTip/BtnLeft");
      player.Tap("UUIMessageBox/Bt_OK");
      player.WaitUntil("a stack thrown away", [&] { return Waiting() < waiting; });
      const int64_t left = Waiting();
      player.Tap("UUITempWarehouse/Temp_0000");
      player.Tap("UUIWarehouseItemTip/BtnRight");
      player.WaitUntil("a stack taken back, or word that there is no room",
                       [&] { return Waiting() < left || SaysTheWarehouseIsFull(); });
    });
    VisitAnotherWay<proto::C2S_WithdrawItem>("all taken back from the overflow", [&] {
      const int64_t waiting = Waiting();
      player.WaitUntil("the last word gone", [] { return !SaysTheWarehouseIsFull(); });
      OpenWarehouse();
      player.Tap("UIWarehouse/BtnTempWarehouse");
      if (waiting > 0) player.Tap("UUITempWarehouse/BtnGetAll");
      player.WaitUntil("the overflow taken back, or word that there is no room",
                       [&] { return Waiting() < waiting || SaysTheWarehouseIsFull(); });
    });
    Visit("a bigger warehouse", [&] {
      const int32_t room = PlayerDataManager::S().RoleInfo()->package_max_size();
      OpenWarehouse();
      player.Tap("UIWarehouse/BtnUpgrade");
      player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
      if (player.IsShown("UUIAssetNotEnoughTip/BtnSure")) player.Tap("UUIAssetNotEnoughTip/BtnSure");
      player.WaitUntil("more room", [&] { return PlayerDataManager::S().RoleInfo()->package_max_size() > room; });
    });
    // A late answer may have paid already; then there is nothing left to do.
    const int64_t takings = PlayerDataManager::S().GetBuildingById(shop_)->Info().gold_full_time();
    Visit("the shop finished for diamonds", [&] {
      player.TapBuilding(shop_);
      if (PlayerDataManager::S().GetBuildingById(shop_)->Info().gold_full_time() == takings) {
        player.Tap("UUIBuildingSale/BtnAccelerate");
        player.Tap("UUIAssetNotEnoughTip/BtnSure");
      }
      player.WaitUntil("the takings", [&] {
        return PlayerDataManager::S().GetBuildingById(shop_)->Info().gold_full_time() != takings;
      });
    });
    const int64_t rent = PlayerDataManager::S().GetBuildingById(house_)->Info().gold_full_time();
    Visit("the rent", [&] {
      player.TapBuilding(house_);
      if (PlayerDataManager::S().GetBuildingById(house_)->Info().gold_full_time() == rent) {
        StepSeconds(kCycleLeft / 1000.0);
        player.Tap("UIRooms/BtnCollect");
      }
      player.WaitUntil("the rent",
                       [&] { return PlayerDataManager::S().GetBuildingById(house_)->Info().gold_full_time() != rent; });
    });
    const auto rent_due_of = [&](int64_t id) { return ServerBuilding(id).gold_full_time(); };
    const int64_t due = rent_due_of(full_house_);
    VisitAnotherWay<proto::C2S_BuildingReceiveGold>("the rent from the coin over a house", [&] {
      if (rent_due_of(full_house_) == due) {
        const Ref<CastleBuildingView> house = CastlePerceptionView::S().FindBuilding(full_house_);
        if (!house) throw std::runtime_error("no full house");
        Gate().CameraControllor()->SetLookAt(house->WorldCenter());
        StepSeconds(2);
        const Ref<CastleBuildingRewardItem> coin = house->GetNode().GetInTree<CastleBuildingRewardItem>();
        if (!coin || !coin->GetNode().IsActive()) throw std::runtime_error("no coin over the full house");
        TapAt(OnScreen(coin->GetNode().Position()));
      }
      player.WaitUntil("the rent", [&] { return rent_due_of(full_house_) != due; });
    });
    const int64_t far_due = rent_due_of(far_house_);
    VisitAnotherWay<proto::C2S_FinishProductionItem>("the rent finished early in the rooms", [&] {
      if (rent_due_of(far_house_) == far_due) {
        player.TapBuilding(far_house_);
        player.Tap("UIRooms/BtnAccelerate");
        player.Tap("UUIAssetNotEnoughTip/BtnSure");
      }
      player.WaitUntil("the rent", [&] { return rent_due_of(far_house_) != far_due; });
      player.WaitUntil("the store's rent", [&] {
        return PlayerDataManager::S().GetBuildingById(far_house_)->Info().gold_full_time() == rent_due_of(far_house_);
      });
    });
    const int64_t takings_due = rent_due_of(ready_shop_);
    VisitAnotherWay<proto::C2S_BuildingReceiveGold>("the takings collected in the shop's window", [&] {
      if (rent_due_of(ready_shop_) == takings_due) {
        player.TapBuilding(ready_shop_);
        player.Tap("UUIBuildingSale/BtnCollect");
      }
      player.WaitUntil("the takings", [&] { return rent_due_of(ready_shop_) != takings_due; });
    });
    // Whole stacks chosen in the warehouse and sold together from its sale bar, as a piece is sold from a stack's tip.
    const int64_t clay = ServerCount(kClay);
    VisitAnotherWay<proto::C2S_SoldItem>("stacks sold together", [&] {
      if (ServerCount(kClay) == clay) {
        OpenWarehouse();
        player.Tap("UIWarehouse/BtnMultSale");
        player.Tap(CellOf(kClay));
        player.Tap(CellOf(kWood));
        player.Tap("UIWarehouse/BtnSale");
      }
      player.WaitUntil("the stacks sold", [&] { return ServerCount(kClay) < clay; });
    });
  }

  // The first house on free ground west of the village, built by a builder and finished for diamonds.
  static constexpr CellPoint kNewHouse{14, 35}, kBakeryMovedTo{10, 49}, kLanternTo{16, 38}, kRoad{9, 38};
  static constexpr const char* kConfirm = "UIBuildingFunction/ContentItem_0002";
  static Ref<CastleBuildingView> StandingAt(CellPoint cell) {
    for (const Ref<CastleBuildingView>& view : CastlePerceptionView::S().GetIntersectedItems(kZone, {cell, {1, 1}})) {
      if (view->DataInfo) return view;
    }
    return nullptr;
  }
  // The arrow or hammer over the building, once the camera looks at it.
  Ref<UUILevelUp> LevelUpTipOver(int64_t id) {
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(id);
    if (!view) throw std::runtime_error("the building is not in the castle");
    Gate().CameraControllor()->SetLookAt(view->WorldCenter());
    StepSeconds(2);
    const std::vector<Ref<UUILevelUp>> tips = UUIManager::S().LiveTips<UUILevelUp>();
    const auto over = std::ranges::find_if(tips, [&](const Ref<UUILevelUp>& tip) {
      return tip->_castleBuildingView && tip->_castleBuildingView->BuildID() == id;
    });
    if (over == tips.end()) throw std::runtime_error("nothing over the building");
    return *over;
  }
  void TapView(const CastleBuildingView& view) {
    Gate().CameraControllor()->SetLookAt(view.WorldTop());
    StepSeconds(2);
    TapAt(OnScreen(view.WorldCenter()));
    StepSeconds(0.5f);
  }
  // Held by its top, above the heads of those who pass by.
  void Lift(const CastleBuildingView& view) {
    Gate().CameraControllor()->SetLookAt(view.WorldCenter());
    StepSeconds(2);
    PressAt(OnScreen(view.WorldTop() + Vec3(0, -0.2f, 0)));
    StepSeconds(1);
    Release();
    Step(2);
  }
  void TheBuilding() {
    Visit("a house", [&] {
      if (!StandingAt(kNewHouse)) {
        Gate().CameraControllor()->SetLookAt(CellMiddle(kNewHouse));
        StepSeconds(2);
        OpenBuildMenu();
        DragOutOfTheMenu("House", kNewHouse);
        player.Tap(kConfirm);
        player.WaitUntil("the house placed", [] { return bool(StandingAt(kNewHouse)); });
        StepSeconds(1);
      }
      const Ref<CastleBuildingView> house = StandingAt(kNewHouse);
      if (house->DataInfo->GetBuildingStatus() == proto::CREATE && house->DataInfo->Info().risker_id() == 0) {
        if (!player.IsShown("UIAssignRisker")) {
          TapView(*house);
          player.Tap("bt_Assign_Risker");
        }
        player.Tap("UIAssignRisker/Candidate_0000/SelectRiskerBtn");
        player.Tap("UIAssignRisker/BtnStartWork");
        player.WaitUntil("a builder", [&] { return house->DataInfo->Info().risker_id() != 0; });
      }
      if (house->DataInfo->GetBuildingStatus() == proto::CREATE) {
        UUIManager::S().HideAllWindowExceptSpecial();
        TapView(*house);
        player.Tap("bt_quick_finish");
        player.Tap("UUIMessageBoxFrame/BtnSure");
      }
      player.WaitUntil("the house finished", [&] { return house->DataInfo->GetBuildingStatus() == proto::DEFAULT; });
    });
    Visit("the bakery moved", [&] {
      const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().FindBuilding(bakery_);
      if (!bakery) throw std::runtime_error("no bakery");
      Gate().CameraControllor()->SetLookAt(CellMiddle({12, 47}));
      StepSeconds(2);
      // Lifted by its walls low down: the level-up tip of a building nearby may float across its middle.
      const Vec3 low = (bakery->WorldBottom() + bakery->WorldCenter()) * 0.5f;
      PressAt(OnScreen(low));
      StepSeconds(1);
      Release();
      Step(2);
      // Lifted, it is taken by its middle, clear of the buttons under it.
      PressAt(OnScreen(bakery->WorldCenter()));
      Step();
      GlideTo(CellOnScreen(kBakeryMovedTo), 12);
      Release();
      StepSeconds(0.5f);
      player.Tap(kConfirm);
      player.WaitUntil("the bakery moved", [&] {
        const server::Player ada = server.GetPlayer("ada");
        for (const proto::BuildingInfo& building : ada.buildings()) {
          if (building.id() == bakery_) return building.position().pos().y() > 46;
        }
        return false;
      });
      player.WaitUntil("the bakery put down", IsEditingDone);
    });
    Visit("a lantern packed up and put down again", [&] {
      if (BuildingMgr::S().GetFreeBuildCount(kLantern) == 0) {
        const Ref<CastleBuildingView> lantern = CastlePerceptionView::S().GetBuildingByIdAndIndex(kLantern, 0);
        if (!lantern) throw std::runtime_error("no lantern");
        Lift(*lantern);
        player.Tap("UIBuildingFunction/ContentItem_0001");
        player.WaitUntil("the lantern packed up", [] { return BuildingMgr::S().GetFreeBuildCount(kLantern) == 1; });
      }
      // Where an earlier playing put one down, the next goes beside it.
      CellPoint to = kLanternTo;
      while (StandingAt(to)) to.Y += 2;
      Gate().CameraControllor()->SetLookAt(CellMiddle(to));
      StepSeconds(2);
      OpenBuildMenu();
      ChooseInMenu(kDecorations);
      ChooseInMenu(kPackedUp);
      DragOutOfTheMenu("Lantern", to);
      player.Tap(kConfirm);
      player.WaitUntil("the lantern put down", [] { return BuildingMgr::S().GetFreeBuildCount(kLantern) == 0; });
    });
    Visit("a road laid and taken up", [&] {
      const auto pieces = [&] {
        const server::Player ada = server.GetPlayer("ada");
        return std::ranges::count_if(ada.buildings(), [](const proto::BuildingInfo& building) {
          const auto& at = building.position().pos();
          return building.config_id() == kDirtRoad && at.y() == kRoad.Y && at.x() >= kRoad.X && at.x() <= kRoad.X + 3;
        });
      };
      Gate().CameraControllor()->SetLookAt(CellMiddle(kRoad));
      StepSeconds(2);
      if (pieces() == 0) {
        OpenBuildMenu();
        ChooseInMenu(kDecorations);
        DragOutOfTheMenu("Dirt Road", kRoad);
        player.Tap(kConfirm);
        StepSeconds(1.5f);
        PressAt(CellOnScreen(kRoad));
        GlideTo(CellOnScreen({kRoad.X + 3, kRoad.Y}), 12);
        Release();
        Step(2);
        player.Tap("UIBuildingFunction/ContentItem_0001");
        player.WaitUntil("the road", [&] { return pieces() > 0; });
        player.WaitUntil("the road laid", IsEditingDone);
        UUIManager::S().HideAllWindowExceptSpecial();
        StepSeconds(1);
      }
      // Held, a piece of road is taken up with its run.
      PressAt(CellOnScreen({kRoad.X + 1, kRoad.Y}));
      StepSeconds(1);
      Release();
      Step(2);
      player.Tap("UIBuildingFunction/ContentItem_0001");
      player.WaitUntil("the road taken up", [&] { return pieces() == 0; });
    });
    Visit("a house upgraded from its level-up icon", [&] {
      if (!IsRaisedFrom(house_, 1)) {
        player.Tap(*LevelUpTipOver(house_)->Root()->FindBelow("ItemIcon"));
        player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
        if (player.IsShown("UUIAssetNotEnoughTip/BtnSure")) player.Tap("UUIAssetNotEnoughTip/BtnSure");
      }
      player.WaitUntil("the house's upgrade", [&] { return IsRaisedFrom(house_, 1); });
      player.WaitUntil("the store's upgrade", [&] { return IsRaisedInTheStore(house_, 1); });
    });
    // The warehouse's upgrade, begun from its window, finished for diamonds in the upgrade window opened again.
    VisitAnotherWay<proto::C2S_FinishBuilding>("the warehouse's upgrade finished early", [&] {
      if (!IsRaisedFrom(warehouse_, 1)) {
        OpenWarehouse();
        player.Tap("UIWarehouse/BtnUpgrade");
        player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
        if (player.IsShown("UUIAssetNotEnoughTip/BtnSure")) player.Tap("UUIAssetNotEnoughTip/BtnSure");
        player.WaitUntil("the warehouse's upgrade", [&] { return IsRaisedFrom(warehouse_, 1); });
        player.WaitUntil("the store's", [&] { return IsRaisedInTheStore(warehouse_, 1); });
        // No builder is chosen for it, and the main screen slides back in.
        StepSeconds(1);
        if (player.IsShown("UIAssignRisker/BtnClose")) player.Tap("UIAssignRisker/BtnClose");
        StepSeconds(1);
      }
      if (const proto::BuildingInfo warehouse = ServerBuilding(warehouse_); warehouse.status() == proto::UP) {
        OpenWarehouse();
        player.Tap("UIWarehouse/BtnUpgrade");
        player.Tap("UIBuildingUpGradeNew/QuickFinish");
        // Once its time is up, the finish is free and asks nothing.
        if (warehouse.end_time() > server.Now()) player.Tap("UUIMessageBoxFrame/BtnSure");
      }
      const auto raised = [](const proto::BuildingInfo& warehouse) {
        return warehouse.level() == 2 && warehouse.status() == proto::DEFAULT;
      };
      player.WaitUntil("the warehouse raised", [&] { return raised(ServerBuilding(warehouse_)); });
      player.WaitUntil("the store's warehouse raised",
                       [&] { return raised(PlayerDataManager::S().GetBuildingById(warehouse_)->Info()); });
      player.WaitUntilGone("UIBuildingUpGradeNew");
    });
  }

  // Two houses that stand in ruins, one repaired from a tap on it and one from the hammer over it, each of which
  // upgrades it as the level-up window does; and a workshop placed but not built, which its panel's hammer builds for
  // diamonds. No city of the starter game has a ruin, so the leg's tables add a level 0 for houses, which keeps the
  // house's function, for the hammer shows only over a house, a gatherer, a warehouse or a building with a worker;
  // and one for workshops, which costs nothing but diamonds, so that a tap opens the panel rather than the offer of a
  // repair.
  void SetUpARuin() {
    std::string levels = engine::ReadFile(SourceFolder() / "content/Configs/BuildingLevel.json").value_or("[]");
    levels.insert(levels.rfind(']'), R"(, {"ID": 100, "BuidlingID": 3, "Level": 0, "ModelRes": "House_1",
                                          "FloatUIOffectY": 450, "BuildingArrow": 1, "FunctionTypes": [3],
                                          "FunctionParams": [1]},
                                         {"ID": 9006, "BuidlingID": 6, "Level": 0, "ModelRes": "Workshop_1",
                                          "FloatUIOffectY": 390, "BuildingArrow": 1, "TimeReduceIndex": 1})");
    SetTable<row::BuildingLevel>(levels);
    std::string costs = engine::ReadFile(SourceFolder() / "content/Configs/BuildingCost.json").value_or("[]");
    const std::string workshop = R"("BuildingID": 6, "BuildingLevel": 1,)";
    const size_t at = costs.find(workshop);
    const size_t materials = costs.find(R"("MaterialIDs")", at);
    costs.replace(materials, costs.find('}', at) - materials, R"("MaterialIDs": [], "MaterialNums": [])");
    SetTable<row::BuildingCost>(costs);
    PlayerSeed seed = server.Seed("ada").Level(3).Gold(20000).Item(kWood, 200).Item(kStone, 200).Diamonds(1000);
    ruin_ = seed.Building(kHouse, 0).BuildingId(kHouse);
    marked_ruin_ = seed.Building(kHouse, 0).BuildingId(kHouse);
    unbuilt_ = seed.Building(kWorkshop, 0).BuildingId(kWorkshop);
    // A ruin houses nobody: its rent begins once it is repaired.
    seed.With([&](server::Context& context) {
      for (const int64_t id : {ruin_, marked_ruin_})
        server::BuildingById(context, id).set_gold_full_time(server::kNever);
    });
  }
  bool IsRepaired(int64_t ruin) { return IsRaisedFrom(ruin, 0); }
  static Ref<CastleBuildingView> Ruin(int64_t id) {
    const Ref<CastleBuildingView> ruin = CastlePerceptionView::S().FindBuilding(id);
    if (!ruin) throw std::runtime_error("the ruin is not in the castle");
    return ruin;
  }
  void TheRuin() {
    Visit("a ruin repaired from a tap on it", [&] {
      if (!IsRepaired(ruin_)) {
        TapView(*Ruin(ruin_));
        player.Tap("UICostMessageBox/BtnSure");
      }
      player.WaitUntil("the ruin under repair", [&] { return IsRepaired(ruin_); });
    });
    VisitAnotherWay<proto::C2S_UpBuilding>("a ruin repaired from the hammer over it", [&] {
      if (!IsRepaired(marked_ruin_)) {
        player.Tap(*LevelUpTipOver(marked_ruin_)->Root()->FindBelow("repair"));
        player.Tap("UICostMessageBox/BtnSure");
      }
      player.WaitUntil("the second ruin under repair", [&] { return IsRepaired(marked_ruin_); });
    });
    VisitAnotherWay<proto::C2S_UpBuilding>("a workshop built by the hammer of its panel", [&] {
      if (!IsRepaired(unbuilt_)) {
        TapView(*Ruin(unbuilt_));
        player.WaitFor("UIBuildingView/LevelZeroShow/Hammer");
        StepSeconds(1);
        player.DragTo("UIBuildingView/LevelZeroShow/Hammer", OnScreen(Ruin(unbuilt_)->WorldCenter()), 12);
      }
      player.WaitUntil("the workshop under construction", [&] { return IsRepaired(unbuilt_); });
      player.WaitUntilGone("UIBuildingView/LevelZeroShow");
    });
  }
  int64_t ruin_ = 0, marked_ruin_ = 0, unbuilt_ = 0;

  // Brings the building into view and taps the goods' tip over it, that collects what it has made.
  void TapTheGoodsTipOver(int64_t building, std::string_view what) {
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(building);
    if (!view) throw std::runtime_error("no " + std::string(what));
    Gate().CameraControllor()->SetLookAt(view->WorldCenter());
    StepSeconds(2);
    const Ref<CastleBuildingProduceList> widget = view->GetNode().Get<CastleBuildingProduceList>();
    const Ref<UUITipProduceList> tip = widget ? UUIManager::S().TryToGetTip<UUITipProduceList>(widget->id) : nullptr;
    if (!tip) throw std::runtime_error("no tip over the " + std::string(what));
    player.Tap(*tip->Root()->FindBelow("ProductionRoot"));
  }

  // The farm's first candidate goes to work, the first recipe is dropped on the first line, and a line is bought.
  void OpenFarm() {
    const Ref<CastleBuildingView> farm = CastlePerceptionView::S().FindBuilding(farm_);
    if (!farm) throw std::runtime_error("no farm");
    TapView(*farm);
    player.WaitFor("UIBuildingView/ObjGoods");
    StepSeconds(1);
  }
  static constexpr int kMostLines = 6;
  static constexpr double kGrowingSeconds = 120;
  void TheProduction() {
    const auto worker = [&] { return PlayerDataManager::S().GetBuildingById(farm_)->Info().production_risker_id(); };
    Visit("a worker at the farm", [&] {
      OpenFarm();
      if (worker() == 0) {
        player.Tap("UIBuildingView/BtnAddWorker");
        player.Tap("UIAssignRisker/Candidate_0000/SelectRiskerBtn");
        player.Tap("UIAssignRisker/BtnStartWork");
        player.WaitUntil("a worker", [&] { return worker() != 0; });
        player.WaitUntilGone("UIAssignRisker");
      }
      const auto making = [&] {
        const server::Player ada = server.GetPlayer("ada");
        return std::ranges::count_if(ada.production_lines(), [&](const proto::BuildingProductionInfo& line) {
          return line.building_id() == farm_ && line.item_id() != 0;
        });
      };
      const auto before = making();
      const Vec2 line = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
      player.DragTo("UIBuildingView/Recipe_0000/ImgGoods", line, 12);
      player.WaitUntil("something made", [&] { return making() > before; });
    });
    const auto lines = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return std::ranges::count(ada.production_lines(), farm_, &proto::BuildingProductionInfo::building_id);
    };
    const auto lines_before = lines();
    Visit("a line bought", [&] {
      OpenFarm();
      if (lines() == lines_before) {
        int slot = 0;
        while (slot < kMostLines && !player.IsShown(fmt::format("UIBuildingView/Line_{:04}/BtnBuyGoodsSlot", slot))) {
          ++slot;
        }
        player.Tap(fmt::format("UIBuildingView/Line_{:04}/BtnBuyGoodsSlot", slot));
        player.Tap("UUIAssetNotEnoughTip/BtnSure");
      }
      player.WaitUntil("another line", [&] { return lines() > lines_before; });
    });
    const int64_t wheat = ServerCount(kWheat);
    Visit("the harvest collected", [&] {
      OpenFarm();
      if (ServerCount(kWheat) == wheat) {
        player.WaitFor("UIBuildingView/Line_0000/Collect", kGrowingSeconds);
        player.Tap("UIBuildingView/Line_0000/Collect");
      }
      player.WaitUntil("the wheat in the warehouse", [&] { return ServerCount(kWheat) > wheat; });
    });
    // Carrots, which the leg's table grows for an hour, so that they wait to be finished; each takes a coin, which the
    // city has none of, so that the first is bought for diamonds as it is started.
    const auto carrot_on_line = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return std::ranges::any_of(ada.production_lines(), [&](const proto::BuildingProductionInfo& line) {
        return line.building_id() == farm_ && line.item_id() == kCarrot;
      });
    };
    Visit("carrots started with a coin bought for diamonds", [&] {
      if (!carrot_on_line()) {
        OpenFarm();
        if (player.IsShown("UIBuildingView/Line_0000/Collect")) {
          player.Tap("UIBuildingView/Line_0000/Collect");
          player.WaitUntilGone("UIBuildingView/Line_0000/Collect");
        }
        const Vec2 line = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
        player.DragTo("UIBuildingView/Recipe_0001/ImgGoods", line, 12);
        if (Owned(kGold) < 1) player.Tap("UUIAssetNotEnoughTip/BtnSure");
      }
      player.WaitUntil("carrots growing", carrot_on_line);
    });
    const int64_t carrots = ServerCount(kCarrot);
    Visit("a line finished for diamonds", [&] {
      if (ServerCount(kCarrot) == carrots) {
        OpenFarm();
        if (player.IsShown("UIBuildingView/Line_0000/Collect")) {
          player.Tap("UIBuildingView/Line_0000/Collect");
          player.WaitUntilGone("UIBuildingView/Line_0000/Collect");
        }
        if (!player.IsShown("UIBuildingView/Line_0000/BtnQuick")) {
          const Vec2 line = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
          player.DragTo("UIBuildingView/Recipe_0001/ImgGoods", line, 12);
          player.WaitFor("UIBuildingView/Line_0000/BtnQuick");
        }
        player.Tap("UIBuildingView/Line_0000/BtnQuick");
        player.Tap("UUIMessageBoxFrame/BtnSure");
      }
      player.WaitUntil("the carrots finished", [&] { return ServerCount(kCarrot) > carrots; });
    });
    // The workshop's planks, done before the player came, come in from the tip over it.
    const int64_t planks = ServerCount(kPlank);
    Visit("the workshop's goods collected", [&] {
      if (ServerCount(kPlank) == planks) TapTheGoodsTipOver(workshop_, "workshop");
      player.WaitUntil("the planks in the warehouse", [&] { return ServerCount(kPlank) > planks; });
    });
    Visit("the worker let go", [&] {
      OpenFarm();
      if (worker() != 0) {
        player.Tap("UIBuildingView/ImgClickChange");
        player.Tap("UIAssignRisker/BtnDeleteWorker");
      }
      player.WaitUntil("nobody at the farm", [&] { return worker() == 0; });
    });
  }

  void TheMine() {
    const auto places = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return std::ranges::find(ada.buildings(), mine_, &proto::BuildingInfo::id)->open_line();
    };
    Visit("another place for the team", [&] {
      if (places() == 0) {
        player.TapBuilding(mine_);
        player.Tap("UUIBuildingCollection/BtnAssign");
        player.Tap("UUIBuildingCollection/Slot_0002/AddRoot");
        player.Tap("UUIAssetNotEnoughTip/BtnSure");
      }
      player.WaitUntil("a third place", [&] { return places() > 0; });
    });
    const auto mine = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return *std::ranges::find(ada.buildings(), mine_, &proto::BuildingInfo::id);
    };
    const auto away = [&] { return mine().mineral_id() != 0; };
    const auto send_the_team = [&] {
      player.TapBuilding(mine_);
      player.Tap("UUIBuildingCollection/BtnAssign");
      player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
      player.Tap("UUIBuildingCollection/BtnStartCollect");
    };
    Visit("a team to the mountain", [&] {
      const auto sent = [&] { return PlayerDataManager::S().GetBuildingById(mine_)->Info().mineral_id() != 0; };
      if (!sent()) send_the_team();
      player.WaitUntil("the team sent", sent);
    });
    Visit("the team called back for diamonds", [&] {
      if (away()) {
        player.TapBuilding(mine_);
        // The waits of late answers may outlast the team's trip: then what it brought back is collected.
        if (mine().gold_full_time() > server.Now()) {
          player.Tap("UUIBuildingCollection/Mineral_0000/ItemMineralBtnQuick");
          player.Tap("UUIAssetNotEnoughTip/BtnSure");
        } else {
          player.Tap("UUIBuildingCollection/BtnCollect");
        }
      }
      player.WaitUntil("the team back", [&] { return !away(); });
      player.WaitUntil("the store's team back",
                       [&] { return PlayerDataManager::S().GetBuildingById(mine_)->Info().mineral_id() == 0; });
    });
    // Sent out again, the team is waited for, and the wood that it brings back is collected by the given tap.
    const auto collect_a_haul = [&](std::string_view stop, const std::function<void()>& collect) {
      const int64_t wood = ServerCount(kWood);
      VisitAnotherWay<proto::C2S_BuildingReceiveGold>(stop, [&] {
        if (ServerCount(kWood) == wood) {
          if (!away()) {
            send_the_team();
            player.WaitUntil("the team sent again", away);
          }
          StepSeconds(std::max<double>(0, static_cast<double>(mine().gold_full_time() - server.Now()) / 1000) + 1);
          UUIManager::S().HideAllWindowExceptSpecial();
          collect();
        }
        player.WaitUntil("the haul in the warehouse", [&] { return ServerCount(kWood) > wood; });
        player.WaitUntil("the store's team back",
                         [&] { return PlayerDataManager::S().GetBuildingById(mine_)->Info().mineral_id() == 0; });
      });
    };
    // In the mine's window, as the rent is collected in the house's rooms.
    collect_a_haul("the team's haul collected", [&] {
      StepSeconds(1);
      player.TapBuilding(mine_);
      player.Tap("UUIBuildingCollection/BtnCollect");
    });
    // From the token over the mine, as the workshop's goods are from the tip over it.
    collect_a_haul("the team's haul collected from the token over the mine",
                   [&] { TapTheGoodsTipOver(mine_, "mine"); });
  }

  void TheSettings() {
    Visit("an account linked and unlinked", [&] {
      const auto linked = [&] { return server.GetPlayer("ada").bindings_size() > 0; };
      player.Tap("UICastle/Bt_Setting");
      if (!linked()) {
        player.Tap("UISetting/faceBtn");
        player.WaitForText("The account is linked.");
        player.Tap("UUIMessageBox/Bt_OK");
      }
      player.Tap("UISetting/faceBtn");
      player.WaitForText("The account is no longer linked.");
      player.Tap("UUIMessageBox/Bt_OK");
      if (linked()) throw std::runtime_error("still linked");
    });
  }

  // Two minutes of the castle's life, in which people walk, eat and greet, and its guards fight; the player looks on.
  void TheLife() {
    constexpr int kMinutes = 2;
    for (int moment = 0; moment < kMinutes * 12; ++moment) {
      StepSeconds(5);
      WaitOutLateAnswers();
      GatherErrors();
      ASSERT_THAT(exceptions_, testing::IsEmpty());
    }
  }

  // Hazel's fence, mended for five wood.
  void TheStory() {
    const auto hazels_event = [&] {
      const server::Player ada = server.GetPlayer("ada");
      const auto hazel = std::ranges::find(ada.riskers(), kHazel, &proto::RiskerInfo::config_id);
      return hazel == ada.riskers().end() ? 0 : hazel->event_id();
    };
    Visit("a talk", [&] {
      if (hazels_event() != 0) {
        player.Tap("UICastle/RiskerTalkElt_0000/BtnElt");
        player.WaitFor("UIRiskerTalkTip/ObjBtn/Answer_0001");
        StepSeconds(0.5f);
        player.Tap("UIRiskerTalkTip/ObjBtn/Answer_0000");
      }
      player.WaitUntil("the fence mended", [&] { return hazels_event() == 0; });
    });
  }

  static constexpr int32_t kWolves = 1001, kBandits = 1002, kCave = 1003, kFarmerStep = kFarmer;
  static constexpr int kMostCommissions = 8;
  // The wolves on offer, to be given up for ten minutes; the cave explored and waiting to be claimed; and the harvest
  // under way for an hour with two of the city's people.
  void SetUpTasks() {
    std::string battles = engine::ReadFile(SourceFolder() / "content/Configs/BattleCommission.json").value_or("[]");
    const std::string wolves = fmt::format(R"("ID": {},)", kWolves);
    battles.replace(battles.find(wolves), wolves.size(), wolves + R"( "DeleteTime": 600,)");
    SetTable<row::BattleCommission>(battles);
    server.Seed("ada").Level(3).Building(kWorkshop).Building(kHouse).Building(kHouse).Feature(kCommissionFeature);
    // Rowena, a villager of level 5, may become a farmer.
    rowena_ = server.Seed("ada").RiskerId(kRowena);
    hazel_ = server.Seed("ada").RiskerId(kHazel);
    server.Seed("ada").With([&](server::Context& context) {
      proto::RiskerInfo& rowena = server::RiskerById(context, rowena_);
      rowena.set_career(kVillager);
      server::SetValue(rowena, proto::RPT_Level, 5);
      server::RefreshAbilities(context, rowena, server::BodyOf(context.player, rowena.risker_id()));
    });
    server.Seed("ada").Diamonds(500).With([](server::Context& context) {
      const auto add = [&](int32_t row, proto::CommissionStatusType status) {
        proto::CommissionInfo& commission = *context.player.add_commissions();
        commission.set_id(context.NewId());
        commission.set_config_id(row);
        commission.set_type(proto::CT_Battle_Commission);
        commission.set_spawn_id(context.tables.GetConfigByID<row::BattleCommission>(row)->MonsterSpawn);
        commission.set_status(status);
        commission.set_reward_gold(300);
      };
      add(kWolves, proto::CST_None);
      add(kCave, proto::CST_SUCCESS_NotReward);
      for (proto::CommissionInfo& harvest : *context.player.mutable_commissions()) {
        if (harvest.config_id() != kHarvest) continue;
        harvest.set_status(proto::CST_Doing);
        harvest.set_start_time(context.now);
        harvest.set_end_time(context.now + 3'600'000);
        for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
          if (harvest.risker_id_size() == 2 || risker.is_lead()) continue;
          harvest.add_risker_id(risker.risker_id());
          risker.set_big_state(proto::RBST_COMMISSION);
          risker.set_risker_state(proto::RST_COMMISSION_LIFE);
        }
      }
    });
  }
  // The wolves under way with the lead, as a start of theirs leaves them, or as they stand: their monsters in the
  // meadow, the team gone out, and the fight's clock waiting for it to gather. The castle is told again, so that it
  // stages the fight once more where a fault broke it off.
  static constexpr double kFightSeconds = 60;
  void SendTheLeadAgainstTheWolves() {
    server.Seed("ada").With([](server::Context& context) {
      auto& commissions = *context.player.mutable_commissions();
      proto::CommissionInfo& wolves = *std::ranges::find(commissions, kWolves, &proto::CommissionInfo::config_id);
      if (wolves.status() != proto::CST_Doing) {
        const auto spawn = context.tables.GetConfigByID<row::MonsterSpawn>(
            context.tables.GetConfigByID<row::BattleCommission>(kWolves)->MonsterSpawn);
        wolves.set_status(proto::CST_Doing);
        wolves.set_result_type(proto::CRT_NONE);
        wolves.set_spawn_id(spawn->ID);
        wolves.set_start_time(context.now);
        wolves.set_end_time(0);
        wolves.clear_risker_id();
        for (const proto::RiskerInfo& risker : context.player.riskers()) {
          if (risker.is_lead()) wolves.add_risker_id(risker.risker_id());
        }
        wolves.clear_monsters();
        proto::MonsterGroup& group = *wolves.add_monsters();
        group.set_spawn_id(spawn->ID);
        const auto kinds = context.tables.GetConfigByID<row::MonsterGroup>(spawn->MonsterGroup.at(0));
        for (const int32_t kind : kinds->MonsterID) {
          proto::Monster& monster = *group.add_monster_group() =
              server::MakeMonster(context, *context.tables.GetConfigByID<row::Monster>(kind), spawn->ID);
          monster.set_commission_id(wolves.id());
        }
        server::SetTeam(context, wolves, /*out=*/true, proto::RST_COMMISSION_FIGHTING);
      }
      proto::Task_CommissionStatusChange change;
      *change.mutable_info() = wolves;
      context.Push(change);
    });
  }
  proto::CommissionStatusType CommissionStatus(int32_t row) {
    const server::Player ada = server.GetPlayer("ada");
    const auto found = std::ranges::find(ada.commissions(), row, &proto::CommissionInfo::config_id);
    return found == ada.commissions().end() ? proto::CST_None : found->status();
  }
  // The first commission of the list that shows the button, scrolled to.
  void TapInTheList(std::string_view button) {
    player.Tap("UICastle/BtnFuncCommissior");
    player.WaitFor("UICommissionMain/CommissionItem_0000");
    StepSeconds(0.5f);
    for (int i = 0; i < kMostCommissions; ++i) {
      const std::string path = fmt::format("UICommissionMain/CommissionItem_{:04}/{}", i, button);
      if (!player.IsShown(path)) continue;
      // Records whose ids name nothing are listed too, and may push the row below the fold.
      player.ScrollTo(path);
      return player.Tap(path);
    }
    throw std::runtime_error(fmt::format("no {} in the list", button));
  }
  void TheTasks() {
    Visit("a commission's reward", [&] {
      if (CommissionStatus(kCave) != proto::CST_SUCCESS) TapInTheList("ButtonGetReward");
      player.WaitUntil("the cave claimed", [&] { return CommissionStatus(kCave) == proto::CST_SUCCESS; });
    });
    // The guard of the toll road is lost meanwhile, and its report opens from the main screen's mark.
    server.Seed("ada").With([](server::Context& context) {
      proto::CommissionInfo& lost = *context.player.add_commissions();
      lost.set_id(context.NewId());
      lost.set_config_id(kBandits);
      lost.set_type(proto::CT_Battle_Commission);
      lost.set_spawn_id(context.tables.GetConfigByID<row::BattleCommission>(kBandits)->MonsterSpawn);
      lost.set_status(proto::CST_FAIL_NotReward);
      lost.set_result_type(proto::CRT_Failure);
      lost.set_reward_gold(100);
      proto::Task_CommissionStatusChange change;
      *change.mutable_info() = lost;
      context.Push(change);
    });
    VisitAnotherWay<proto::C2S_RewardCommission>("a commission's report claimed", [&] {
      if (CommissionStatus(kBandits) == proto::CST_FAIL_NotReward) {
        player.Tap("UICastle/BgComplete");
        player.Tap("UICommissionOnlineReport/BtnGetReward");
      }
      player.WaitUntil("the bandits' report claimed", [&] { return CommissionStatus(kBandits) == proto::CST_FAIL; });
    });
    Visit("a commission given up", [&] {
      if (CommissionStatus(kWolves) == proto::CST_None) {
        TapInTheList("ButtonDelete");
        player.Tap("UUIMessageBox/Bt_OK");
      }
      player.WaitUntil("the wolves given up",
                       [&] { return CommissionStatus(kWolves) == proto::CST_REMOVE_WAIT_REFRESH; });
    });
    Visit("the next commission for diamonds", [&] {
      if (CommissionStatus(kWolves) == proto::CST_REMOVE_WAIT_REFRESH) {
        TapInTheList("QuickBtn");
        player.Tap("UUIMessageBoxFrame/BtnSure");
      }
      player.WaitUntil("the wolves back", [&] { return CommissionStatus(kWolves) == proto::CST_None; });
    });
    Visit("a battle fought in the castle", [&] {
      const auto fought = [&] {
        const proto::CommissionStatusType status = CommissionStatus(kWolves);
        return status == proto::CST_SUCCESS_NotReward || status == proto::CST_FAIL_NotReward;
      };
      if (!fought()) SendTheLeadAgainstTheWolves();
      player.WaitUntil("the wolves fought", fought, kFightSeconds);
    });
    Visit("a commission finished for diamonds", [&] {
      // The city's own commissions have no list of their own yet: the store's entry is the one that the list uses.
      if (CommissionStatus(kHarvest) == proto::CST_Doing) {
        const Shared<CommissionInfoData> harvest = CommissionManager::S().GetCommission(kHarvest);
        if (!harvest) throw std::runtime_error("no harvest");
        CommissionManager::S().QuickFinishCommission(harvest);
        player.Tap("UUIMessageBoxFrame/BtnSure");
      }
      player.WaitUntil("the harvest over", [&] { return CommissionStatus(kHarvest) != proto::CST_Doing; });
    });
    // A commission given up waits for the one that comes in its place; its time runs out by the clock.
    Visit("a new order waited for", [&] {
      server.Seed("ada").With([](server::Context& context) {
        auto& commissions = *context.player.mutable_commissions();
        auto found = std::ranges::find(commissions, kBandits, &proto::CommissionInfo::config_id);
        proto::CommissionInfo& waiting = found != commissions.end() ? *found : *context.player.add_commissions();
        if (waiting.id() == 0) waiting.set_id(context.NewId());
        waiting.set_config_id(kBandits);
        waiting.set_type(proto::CT_Battle_Commission);
        waiting.set_status(proto::CST_REMOVE_WAIT_REFRESH);
        waiting.set_start_next_refresh_time(context.now);
        waiting.set_next_refresh_time(context.now + 2000);
        proto::Task_CommissionStatusChange change;
        *change.mutable_info() = waiting;
        context.Push(change);
      });
      player.WaitForText("A new order has come in.");
    });
    Visit("a quest's reward", [&] {
      const auto claimed = [&] {
        const server::Player ada = server.GetPlayer("ada");
        const auto quest = std::ranges::find(ada.quests(), kMoreRoofs, &proto::QuestInfo::config_id);
        return quest != ada.quests().end() && quest->status() == proto::QST_SUCCESS;
      };
      if (!claimed()) {
        const Shared<StoryData> quest = StoryManager::S().GetStoryDataByConfigId(kMoreRoofs);
        if (!quest) throw std::runtime_error("no quest for more roofs");
        StoryManager::S().RequestReward(quest);
      }
      player.WaitUntil("the quest claimed", claimed);
    });
    // The profession window is still to come: the store's entries are those that it will use.
    const auto career = [&] {
      const server::Player ada = server.GetPlayer("ada");
      const auto rowena = std::ranges::find(ada.riskers(), rowena_, &proto::RiskerInfo::risker_id);
      return rowena == ada.riskers().end() ? 0 : rowena->career();
    };
    Visit("a new profession looked at", [&] {
      // A late answer calls back after this playing has ended.
      const auto shown = std::make_shared<bool>(false);
      ChangeJobManager::S().RequestChangeJobProperty(rowena_, [shown] { *shown = true; });
      player.WaitUntil("what the farmer would be", [shown] { return *shown; });
      if (ChangeJobManager::S().GetChangeJobProperties(rowena_, kFarmerStep).empty()) {
        throw std::runtime_error("no farmer's properties");
      }
    });
    Visit("a new profession", [&] {
      // Hazel, a farmer, teaches her.
      if (career() != kFarmer) ChangeJobManager::S().RequestChangeProfession(rowena_, hazel_, kFarmerStep);
      player.WaitUntil("Rowena a farmer", [&] { return career() == kFarmer; });
      player.WaitUntil("the store's farmer",
                       [&] { return PlayerDataManager::S().GetRiskerInfoById(rowena_)->Info().career() == kFarmer; });
    });
    Visit("the city promoted", [&] {
      const auto promoted = [&] { return server::PropertyOf(server.GetPlayer("ada"), proto::CityPromotion) > 0; };
      if (!promoted()) {
        const Ref<CastleBuildingView> town_hall = CastlePerceptionView::S().FindOne<CastleBuildingView>(
            [](const CastleBuildingView& view) { return view.Config() && view.Config()->ID == kTownHall; });
        if (!town_hall) throw std::runtime_error("no town hall");
        Gate().CameraControllor()->SetLookAt(town_hall->WorldCenter());
        player.Tap(*player.WaitForThePromotionStar());
        player.Tap("UIAssociationLeveup/promotionBtn");
      }
      player.WaitUntil("the city a town", promoted);
      player.WaitUntil("the store a town", [] { return PlayerDataManager::S().CityPromotion() > 0; });
    });
  }

  // A night in which everybody goes to bed, and gets up again once rested.
  void TheDay() {
    const auto in_bed = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return std::ranges::count(ada.riskers(), proto::RST_Rest, &proto::RiskerInfo::risker_state);
    };
    bool slept = false;
    Visit("a night's sleep", [&] {
      if (!slept) {
        TODManager::S().SetTODDaySub(proto::DST_NIGHT);
        player.WaitUntil("somebody in bed", [&] { return in_bed() > 0; }, kBedtimeSeconds);
        slept = true;
      }
      player.WaitUntil("everybody up again", [&] { return in_bed() == 0; }, kRestSeconds);
    });
    TODManager::S().SetTODDaySub(proto::DST_MORNING);
    // What the steps of an adventurer's tree would ask, asked by the adventurer's own view.
    const auto record = [&](int64_t id) {
      const server::Player ada = server.GetPlayer("ada");
      const auto found = std::ranges::find(ada.riskers(), id, &proto::RiskerInfo::risker_id);
      if (found == ada.riskers().end()) throw std::runtime_error("no such adventurer");
      return *found;
    };
    const auto view = [](int64_t id) {
      const Ref<CastleRiskerView> found = CastlePerceptionView::S().FindOne<CastleRiskerView>(
          [&](const CastleRiskerView& each) { return each.Id() == id; });
      if (!found) throw std::runtime_error("the adventurer is not in the castle");
      return found;
    };
    Visit("a talk begun", [&] {
      if (record(tobin_).event_id() == 0) view(tobin_)->TalkWithPlayer(kFenceTalk);
      player.WaitUntil("Tobin's talk", [&] { return record(tobin_).event_id() == kFenceTalk; });
      player.WaitFor("UICastle/RiskerTalkElt_0000");
    });
    Visit("off to the beach", [&] {
      if (record(rowena_).scene_id() != kDreamBeach) view(rowena_)->EnterSceneMap(kDreamBeach);
      player.WaitUntil("Rowena at the beach", [&] { return record(rowena_).scene_id() == kDreamBeach; });
    });
    Visit("armour mended", [&] {
      const auto durability = [&] {
        const server::Player ada = server.GetPlayer("ada");
        for (const proto::PeopleEquipmentBody& body : ada.equipment_bodies()) {
          for (const proto::EquipmentInfo& piece : body.equipment_infos()) {
            if (piece.equipment_id() == armour_) return piece.durability();
          }
        }
        throw std::runtime_error("no armour");
      };
      if (durability() < kFullDurability) view(tobin_)->RepaireEquip(kArmour, town_hall_);
      player.WaitUntil("Tobin's armour as new", [&] { return durability() == kFullDurability; });
    });
    Visit("a gatherer", [&] {
      const auto gatherer = [&] {
        const server::Player ada = server.GetPlayer("ada");
        const auto place =
            std::ranges::find(ada.collection_points(), kGatheringPlace, &proto::CollectionPoint::config_id);
        if (place == ada.collection_points().end()) throw std::runtime_error("no place to gather at");
        return place->gather_point(0).risker_id();
      };
      if (gatherer() == 0) {
        const server::Player ada = server.GetPlayer("ada");
        view(tobin_)->BeginCollect(
            *std::ranges::find(ada.collection_points(), kGatheringPlace, &proto::CollectionPoint::config_id));
      }
      player.WaitUntil("Tobin gathering", [&] { return gatherer() == tobin_; });
    });
    Visit("back on his feet", [&] {
      player.WaitUntil(
          "Bram up again",
          [&] {
            const server::Player ada = server.GetPlayer("ada");
            const auto bram = std::ranges::find(ada.riskers(), bram_, &proto::RiskerInfo::risker_id);
            return bram != ada.riskers().end() && bram->risker_state() != proto::RST_DEAD;
          },
          kKnockedOutSeconds);
    });
  }
  static constexpr double kBedtimeSeconds = 60, kRestSeconds = 180, kKnockedOutSeconds = 60;
  // Bram was knocked out in a fight, and gets up a few seconds into the day.
  void SetUpTheDay() {
    PlayerSeed seed = server.Seed("ada");
    bram_ = seed.RiskerId(kBram);
    tobin_ = seed.RiskerId(kTobin);
    rowena_ = seed.RiskerId(kRowena);
    town_hall_ = seed.BuildingId(kTownHall);
    // A place to gather at by the castle, where nobody gathers yet.
    seed.With([](server::Context& context) {
      proto::CollectionPoint& place = *context.player.add_collection_points();
      place.set_config_id(kGatheringPlace);
      place.add_gather_point()->set_gather_point_id(1);
    });
    // Tobin's armour is nearly worn through.
    seed.With([&](server::Context& context) {
      auto& bodies = *context.player.mutable_equipment_bodies();
      auto body = std::ranges::find(bodies, tobin_, &proto::PeopleEquipmentBody::risker_id);
      proto::PeopleEquipmentBody& worn = body != bodies.end() ? *body : *context.player.add_equipment_bodies();
      worn.set_risker_id(tobin_);
      for (auto piece = worn.mutable_equipment_infos()->begin(); piece != worn.mutable_equipment_infos()->end();) {
        const auto row = context.tables.GetConfigByID<row::Equip>(piece->config_id());
        piece = row && row->Type == kArmour ? worn.mutable_equipment_infos()->erase(piece) : piece + 1;
      }
      proto::EquipmentInfo& armour = *worn.add_equipment_infos();
      armour_ = context.NewId();
      armour.set_equipment_id(armour_);
      armour.set_config_id(kVillagersArmour);
      armour.set_durability(10);
    });
    seed.With([&](server::Context& context) {
      proto::RiskerInfo& bram = server::RiskerById(context, bram_);
      bram.set_risker_state(proto::RST_DEAD);
      proto::RiskerDeadPropertyValue& recovery = *bram.mutable_risker_dead_property_value();
      recovery.mutable_risker_property_value()->set_risker_id(bram_);
      recovery.mutable_risker_property_value()->set_type(proto::Hp);
      recovery.set_result(server::ValueOf(bram, proto::MaxHp));
      recovery.set_start_time(context.now);
      recovery.set_end_time(context.now + 20'000);
    });
  }
  static constexpr int32_t kFenceTalk = 1, kDreamBeach = 1, kVillagersArmour = 1011, kArmour = 3;
  static constexpr int32_t kFullDurability = 100, kGatheringPlace = 6;
  int64_t bram_ = 0, tobin_ = 0, rowena_ = 0, hazel_ = 0, town_hall_ = 0, armour_ = 0;

  // Bo lives nearby and has talked to the player before; Cy comes to live nearby, is met, and becomes a friend. Every
  // lord of the server is in its one league, whose members are no strangers: Cy founds hers once the player's castle
  // has loaded, so that the league the castle read does not list her. Where the castle has loaded again since, another
  // newcomer comes.
  static std::function<void(server::Context&)> Named(std::string name) {
    return [name](server::Context& context) { context.player.mutable_role()->set_name(name); };
  }
  void SetUpNeighbours() {
    bo_ = server.Seed("bo").With(Named("Bo")).Id();
    server.Seed("ada").With([bo = bo_](server::Context& context) {
      proto::StrangerInfo& stranger = *context.player.add_strangers();
      stranger.set_player_id(bo);
      stranger.set_name("Bo");
    });
  }
  void TheNeighbours() {
    Visit("the neighbours", [&] {
      NeighborManager::S().RequestNeighborList();
      player.WaitUntil("Bo nearby", [&] { return bool(ChatModel::S().GetNeighbor(bo_)); });
    });
    Visit("the strangers", [&] {
      StrangerManager::S().RequestStrangerList();
      player.WaitUntil("Bo known", [&] { return bool(ChatModel::S().GetStranger(bo_)); });
    });
    int newcomers = 0;
    Visit("a newcomer met", [&] {
      if (!cy_ || !ChatModel::S().GetStranger(cy_)) {
        if (!cy_ || LeagueManager::S().IsLeagueFriend(cy_)) {
          cy_ = server.Seed(fmt::format("cy{}", ++newcomers)).With(Named("Cy")).Id();
        }
        NeighborManager::S().RequestNeighborList();
        player.WaitUntil("Cy nearby", [&] { return bool(ChatModel::S().GetNeighbor(cy_)); });
        StrangerManager::S().AddToStrangerList(*ChatModel::S().GetNeighbor(cy_));
      }
      player.WaitUntil("Cy met", [&] { return bool(ChatModel::S().GetStranger(cy_)); });
    });
    Visit("a friend", [&] {
      if (!FriendManager::S().IsFriend(cy_)) FriendManager::S().RequestAddFriend(cy_);
      player.WaitUntil("Cy a friend", [&] { return FriendManager::S().IsFriend(cy_); });
    });
  }
  int64_t bo_ = 0, cy_ = 0;

  // Out to the beach, as the world map will lead there. The way back loads the castle as the loading leg does.
  void TheBeach() {
    Visit(
        "a trip to the beach",
        [&] {
          if (!UAppliaction::Get<OutLandGate>()) Root().GoToMap(kDreamBeach);
          player.WaitUntil("the beach", [] {
            const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
            return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
          });
          player.WaitFor("UICastle/BtnExitOutLand");
        },
        From::kWhereItLeft);
  }

  // The connection drops while the player is in the castle, and the game logs in again over a new one by itself;
  // where the server will not have it back, the player logs in from the login window or starts the game again. Then
  // the warehouse opens as before.
  void TheReconnect() {
    Visit("a connection lost in the castle", [&] {
      if (!server.FaultedTypes().contains("C2S_ReLogin")) {
        const size_t relogins = server.Requests<proto::C2S_ReLogin>().size();
        server.DropConnections();
        player.WaitUntil("the game logging in again",
                         [&] { return server.Requests<proto::C2S_ReLogin>().size() > relogins; });
      }
      GetIn();
      if (!Net().IsConnected() || !Net().HaveAdmission) throw std::runtime_error("not let in again");
      OpenWarehouse();
    });
  }

  // A new account makes its lord, a woman with the third hair of her list, and takes the partner on offer. Whatever
  // the creation meets, the player gets into the castle with that look: at once, or from the creation window, which
  // comes back with the choices, or from the partner's window where it was left.
  void TheCreation() {
    server.FoundAtLogin(false);
    player.LogIn("ada");
    player.WaitFor("UIChoseRace/BtnHumanChose");
    player.WaitUntilGone("UUILoading");
    player.Tap("UIChoseRace/BtnHumanChose");
    player.WaitFor("UICreateCharacter/Next");
    for (const char* control : {"UICreateCharacter/Female", "UICreateCharacter/Waiguan", "UICreateCharacter/Hair",
                                "UICreateCharacter/Style_0002"}) {
      player.Tap(control);
    }
    player.TypeInto("UICreateCharacter/Name", "Maud");
    const auto gate = [] { return UAppliaction::Get<CharacterGate>(); };
    ASSERT_TRUE(gate());
    const std::string look = gate()->WriteCustomData().SerializeAsString();
    server.FaultNext<proto::C2S_CreateRole>(TheFault());
    const auto in = [] { return UAppliaction::Get<CastleGate>() != nullptr; };
    for (int attempt = 0; attempt < kAttempts && !in(); ++attempt) {
      if (player.IsShown("UICreateCharacter/Next") && gate()) {
        EXPECT_EQ(player.Text("UICreateCharacter/Name"), "Maud");
        EXPECT_EQ(gate()->PlayerSexType, proto::ST_Female);
        EXPECT_EQ(gate()->WriteCustomData().SerializeAsString(), look) << "the look is not as it was chosen";
        player.Tap("UICreateCharacter/Next");
      }
      if (player.IsShown("UIChosePartner/StarGame")) player.Tap("UIChosePartner/StarGame");
      const bool late = TheFault() == Fault::kLateAnswer;
      std::ignore = StepUntil(in, late ? RequestHandler::TIME_OUT + 1 : 2, late ? kLongFrameTime : kFrameTime);
      server.Release();
      StepSeconds(1);
      if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");
    }
    player.WaitForCastle();
    const server::Player saved = server.GetPlayer("ada");
    EXPECT_EQ(saved.role().name(), "Maud");
    EXPECT_EQ(saved.riskers(0).risker_sex(), proto::ST_Female);
    EXPECT_EQ(saved.riskers(0).custom_avatar().SerializeAsString(), look);
    const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->Info().custom_avatar().SerializeAsString(), look) << "the castle's lord has another look";
  }

  // The adventurer shop, from the plus of the main screen.
  void OpenTheShop() {
    if (!player.IsShown("UICastle/BtnFuncRecurit")) player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncRecurit");
    player.WaitFor("UIRecruitRisker/Offer_0000/BtnBuy");
    player.WaitForInput();
  }
  void TheShop() {
    Visit("the shop's offers", [&] { OpenTheShop(); });
    Visit("the offers refreshed", [&] {
      OpenTheShop();
      // The free refresh while it lasts, and a paid one after it, while the day has one.
      for (const char* refresh : {"UIRecruitRisker/BtnHourglass", "UIRecruitRisker/BtnRefresh"}) {
        if (!player.IsShown(refresh)) continue;
        player.Tap(refresh);
        break;
      }
      if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");
      player.WaitForInput();
    });
    Visit("an adventurer hired", [&] {
      const int riskers = server.GetPlayer("ada").riskers_size();
      OpenTheShop();
      int offer = 0;
      while (!player.IsShown(fmt::format("UIRecruitRisker/Offer_{:04}/BtnBuy", offer))) {
        if (!player.IsShown(fmt::format("UIRecruitRisker/Offer_{:04}", ++offer))) throw std::runtime_error("all hired");
      }
      player.Tap(fmt::format("UIRecruitRisker/Offer_{:04}/BtnBuy", offer));
      player.WaitUntil("the newcomer joins", [&] { return server.GetPlayer("ada").riskers_size() > riskers; });
    });
  }

  // The sheet of an adventurer who is not the lead, from the roster, on the tab named, or the one it opens on.
  void OpenTheSheet(int64_t id, std::string_view tab) {
    if (!player.IsShown("UICastle/BtnFuncRisker")) player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncRisker");
    player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
    player.WaitForInput();
    const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>();
    for (const auto& item : list->Grid()->gridItems()) {
      if (!item || !item->Data || item->Data->ID() != id || !item->gameObject->IsActive()) continue;
      ScrollTo(player.Get<ScrollView>("UIAdventurerList/ListScroll"), *item->gameObject);
      StepSeconds(0.3f);
      player.Tap(*item->gameObject->Find("BtnDetails"));
      break;
    }
    player.WaitFor("UIAdventurer/TextName");
    player.WaitForInput();
    if (tab.empty()) return;
    player.Tap(fmt::format("UIAdventurer/{}", tab));
    player.WaitForInput();
  }
  const proto::RiskerInfo& Sheeted() {
    saved_ = server.GetPlayer("ada");
    return *std::ranges::find(saved_.riskers(), sheeted_, &proto::RiskerInfo::risker_id);
  }
  bool WearsTheSword() {
    saved_ = server.GetPlayer("ada");
    return std::ranges::any_of(saved_.equipment_bodies(), [&](const auto& body) {
      return body.risker_id() == sheeted_ &&
             std::ranges::any_of(body.equipment_infos(), [](const auto& piece) { return piece.config_id() == kSword; });
    });
  }
  std::string BagCellOfTheSword() {
    const auto& shown = UUIManager::S().GetUIWindow<UIAdventurer>()->EquipPanel().Shown();
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]->EquipInfo->config_id() == kSword) return fmt::format("UIAdventurer/EquipCell_{:04}", i);
    }
    throw std::runtime_error("the bag shows no sword");
  }
  void TheSheet() {
    int names = 0;
    Visit("a new name", [&] {
      const std::string name = fmt::format("Pip {}", ++names);
      OpenTheSheet(sheeted_, "");
      player.Tap("UIAdventurer/BtnRename");
      player.TypeInto("UUIRenameBox/InputName", name);
      player.Tap("UUIRenameBox/Bt_OK");
      player.WaitUntil("the new name is kept", [&] { return Sheeted().name() == name; });
    });
    Visit("the sword put on", [&] {
      OpenTheSheet(sheeted_, "ToggleEquip");
      if (!WearsTheSword()) {
        player.DragTo(BagCellOfTheSword(), player.CenterOf("UIAdventurer/SlotWeapon"), 12);
        player.WaitUntil("the sword is worn", [&] { return WearsTheSword(); });
      }
    });
    Visit("the sword taken off", [&] {
      OpenTheSheet(sheeted_, "ToggleEquip");
      if (WearsTheSword()) {
        player.Tap("UIAdventurer/SlotWeapon");
        player.Tap("UUIEquipTip/EquipLeft/Btn1_0000");
        player.WaitUntil("the sword is back in the bag", [&] { return !WearsTheSword(); });
      }
    });
    Visit("the biography", [&] { OpenTheSheet(sheeted_, "ToggleBiography"); });
    Visit("the adventurer dismissed at last", [&] {
      const auto kept = [&] {
        const server::Player ada = server.GetPlayer("ada");
        return std::ranges::find(ada.riskers(), sheeted_, &proto::RiskerInfo::risker_id) != ada.riskers().end();
      };
      if (!kept()) return;
      OpenTheSheet(sheeted_, "");
      player.Tap("UIAdventurer/BtnClickOut");
      player.Tap("UUIMessageBox/Bt_OK");
      player.WaitUntil("the adventurer leaves", [&] { return !kept(); });
    });
  }

  // The wolves' detail opened from the list, and a team of two dragged in and sent out.
  void TheCommission() {
    const auto open = [&] {
      player.Tap("UICastle/BtnFuncCommissior");
      player.WaitFor("UICommissionMain/CommissionItem_0000/ButtonReceive");
      player.Tap("UICommissionMain/CommissionItem_0000/ButtonReceive");
      player.WaitFor("UIEntrustDetail/TeamItem_0002");
      player.WaitForInput();
    };
    Visit("the commission's detail", open);
    Visit("a team sent out", [&] {
      const auto out = [&] {
        const server::Player ada = server.GetPlayer("ada");
        return std::ranges::any_of(ada.commissions(), [](const proto::CommissionInfo& commission) {
          return commission.config_id() == kWolves && commission.status() != proto::CST_None;
        });
      };
      if (out()) return;
      open();
      for (const int place : {0, 2}) {
        if (player.IsShown(fmt::format("UIEntrustDetail/TeamItem_{:04}/Property", place))) continue;
        const Vec2 to = player.Get<UiRect>(fmt::format("UIEntrustDetail/TeamItem_{:04}", place)).ScreenBox().Center();
        player.DragTo(fmt::format("UIEntrustDetail/RiskerItem_{:04}/Figure", place / 2), to);
        player.WaitFor(fmt::format("UIEntrustDetail/TeamItem_{:04}/Property", place));
      }
      player.Tap("UIEntrustDetail/BtnStart");
      if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");  // a weak team asks first
      player.WaitUntil("the team is out", out);
    });
  }

  // A smith put to work, and the first sword dropped on the first line.
  void TheSmithy() {
    Visit("a sword in the making", [&] {
      const auto making = [&] {
        const server::Player ada = server.GetPlayer("ada");
        return std::ranges::any_of(ada.production_lines(), [&](const proto::BuildingProductionInfo& line) {
          return line.building_id() == smithy_ && line.item_id() != 0;
        });
      };
      if (making()) return;
      player.TapBuilding(smithy_);
      player.WaitFor("UUIEquipMake/Recipe_0000/ImgGoods");
      StepSeconds(1);
      if (player.IsShown("UUIEquipMake/Recipe_0000/NoRisker")) {
        player.Tap("UIBuildingView/BtnAddWorker");
        player.WaitFor("UIAssignRisker/Candidate_0000");
        player.ChooseCandidate("Nell");
        player.Tap("UIAssignRisker/BtnStartWork");
        player.WaitUntilGone("UIAssignRisker");
        StepSeconds(1);
      }
      player.WaitForInput();
      const Vec2 line = player.Reach(player.Find("UUIEquipMake/ProduceSlot_0000/ProduceSlotIcon"));
      player.DragTo("UUIEquipMake/Recipe_0000/ImgGoods", line, 12);
      player.WaitUntil("the sword is in the making", making);
    });
  }

  // The first day's sign-in claimed, and a card of the online reward drawn.
  void TheWelfare() {
    Visit("the first day's sign-in", [&] {
      player.Tap("UICastle/BtnActiveSevenDays");
      player.WaitFor("UIActivitySevenDays/DayRow_0000");
      if (player.IsShown("UIActivitySevenDays/DayRow_0000/lingBtn"))
        player.Tap("UIActivitySevenDays/DayRow_0000/lingBtn");
      player.WaitFor("UIActivitySevenDays/DayRow_0000/yilingquImg");
    });
    Visit("a card drawn", [&] {
      const auto drawn = [&] { return server.GetPlayer("ada").online_cards_drawn() > 0; };
      if (drawn()) return;
      player.Tap("UICastle/BtnOnlineReward");
      player.WaitFor("UIOnlineReward/xiBtn");
      player.Tap("UIOnlineReward/xiBtn");
      player.WaitFor("UIOnlineReward/pleaseSelectTF");
      player.WaitForInput();
      player.UiDriver::Tap("UIOnlineReward/Card2");
      player.WaitUntil("the card is drawn", drawn);
    });
  }

  // Bo's city, from the friend list, and home again by the way that the visit shows.
  void TheVisit() {
    // Each city loads as the player's own does at the start of the game; a playing that a fault broke off in Bo's
    // city goes home from there.
    Visit("Bo's city and home again", [&] {
      if (!CruiseMgr::S().InVisiting()) {
        Step(120);  // the top buttons slide in after the castle has come
        player.Tap("UICastle/BtnFriends");
        player.WaitFor("UIFriendList/FriendListTableTemplate_0000/BtnVisit");
        player.Tap("UIFriendList/FriendListTableTemplate_0000/BtnVisit");
        player.WaitUntil("Bo's city", [] { return CruiseMgr::S().InVisiting(); });
        GetIn();
      }
      if (AnsweredTruly()) EXPECT_EQ(PlayerDataManager::S().RoleInfo()->name(), "Bo") << "the city shown is not Bo's";
      player.Tap("UICastle/BtnGoHome");
      player.WaitUntil("home", [] { return !CruiseMgr::S().InVisiting(); });
      GetIn();
    });
  }

  // The diary's first line wiped open, and on its treasure map, the Hollow's point dug up and the chest of the whole
  // map opened: the Hollow and the Burrow, the meadow's two level points, are done.
  static constexpr int32_t kHollowLevel = 2001, kBurrowLevel = 2002, kDiaryLevel = 3;
  void SetUpTheDiary() {
    server.Seed("ada").Level(kDiaryLevel).Diamonds(100).With([](server::Context& context) {
      for (const int32_t level : {kHollowLevel, kBurrowLevel}) {
        proto::CommissionInfo& won = *context.player.add_commissions();
        won.set_id(context.NewId());
        won.set_config_id(level);
        won.set_type(proto::CT_Level_Commission);
        won.set_status(proto::CST_SUCCESS);
      }
    });
  }
  // The book opens on the page that it was left at.
  void OpenTheDiary(std::string_view tag, std::string_view page_shows) {
    player.Tap("UICastle/BtnVidOzBook");
    player.WaitFor(fmt::format("UIVidoz/{}", tag));
    StepSeconds(1);
    player.Tap(fmt::format("UIVidoz/{}", tag));
    player.WaitFor(fmt::format("UIVidoz/{}", page_shows));
    StepSeconds(1);
  }
  void TheDiary() {
    const auto lines = [&] { return server.GetPlayer("ada").diary_lines_size(); };
    Visit("a line of the diary wiped open", [&] {
      if (lines() == 0) {
        OpenTheDiary("Tag01", "Sentence1");
        player.DragBy("UIVidoz/Sentence1", {320, 0}, 12);
      }
      player.WaitUntil("the line open", [&] { return lines() > 0; });
      player.WaitUntil("the store's line", [] { return !PlayerDataManager::S().VidozDiaryUnLockLines.empty(); });
    });
    // What the map pays, from the place tapped on it, is claimed in the tip that opens over it.
    const auto claim = [&](std::string_view stop, const std::string& place, const std::function<int()>& claimed) {
      Visit(stop, [&] {
        if (claimed() == 0) {
          OpenTheDiary("Tag02", "extraPoint_1");
          player.Tap("UIVidoz/" + place);
          player.Tap("UIVidoz/Vidoz_BoxTips/BtnSure");
        }
        player.WaitUntil(stop, [&] { return claimed() > 0; });
      });
    };
    claim("a point of the treasure map dug up", "extraPoint_1",
          [&] { return server.GetPlayer("ada").map_rewards().received_level_reward_size(); });
    claim("the treasure map's chest", "treasureBox",
          [&] { return server.GetPlayer("ada").map_rewards().received_clear_map_reward_size(); });
  }

  // The lead's portrait dropped on the middle of the screen, a walk, and the walker called back.
  void TheWalk() {
    Visit("a walk in the castle", [&] {
      CruiseMgr& roam = CruiseMgr::S();
      StartTheWalk();
      player.Tap("UICastle/BtnCancelCruise");
      player.WaitUntil("the walk's end", [&] { return !roam.InCruise(); });
      player.WaitFor("UICastle/SelfBtnCruise");
    });
  }

  // The lead of a city of the fourth level is given a free story once its time comes; its cutscene stops at the
  // question, and the first answer is chosen. A story whose answer was lost is followed by the next one.
  void TheFreeStory() {
    const auto kept = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return ada.free_stories_size() > 0 && ada.free_stories(0).current().story_size() > 0;
    };
    Visit(
        "a free story's question answered",
        [&] {
          if (!CutsceneMgr::S().InCutscene()) BackInTheCastle();
          if (!kept()) {
            if (!player.IsShown("UISelectStory/Btn01") && !CutsceneMgr::S().InCutscene()) {
              server.Seed("ada").With(
                  [](server::Context& context) { context.player.set_next_free_story(context.now); });
            }
            player.WaitFor("UISelectStory/Btn01");
            player.Tap("UISelectStory/Btn01");
          }
          player.WaitUntil("the answer kept", kept);
          player.WaitUntil("the cutscene's end", [] { return !CutsceneMgr::S().InCutscene(); });
        },
        From::kWhereItLeft);
  }

  // A free tune of the harp, from the plus of the main screen, stroked over every string and ended; the harp is left
  // by its own button.
  static constexpr int32_t kHarpString = 9;
  void TheHarp() {
    const auto played = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return ada.prize_pools_size() > 0 && ada.prize_pools(0).next_free_extract() > server.Now();
    };
    std::set<int64_t> before;
    for (const proto::RiskerInfo& risker : (saved_ = server.GetPlayer("ada")).riskers())
      before.insert(risker.risker_id());
    Visit("a tune of the harp", [&] {
      if (!played()) {
        if (!player.IsShown("UICastle/BtnGoToHarp")) player.Tap("UICastle/BtnNav");
        player.Tap("UICastle/BtnGoToHarp");
        player.Tap("UISummon/BtnSingle");
        const auto zither = [] {
          const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
          return castle && castle->PrizeCfg ? castle->PrizeCfg->guZheng : Ref<CastleGuZhengView>();
        };
        player.WaitUntil("the harp can be played", [&] { return zither() && zither()->IsPlaying(); });
        StepSeconds(0.1f);
        const WireRect first = zither()->Rects().front(), last = zither()->Rects().back();
        const float y = first.y + first.height / 2.f;
        PressAt({first.x - 4.f, y});
        GlideTo({static_cast<float>(last.x + last.width + 4), y}, static_cast<int>(zither()->Rects().size()) * 2);
        Release();
        player.Tap("UISummon/BtnEndPlay");
      }
      player.WaitUntil("the tune played", played);
      if (!player.IsShown("UISummon")) return;  // left before the answer came
      if (player.IsShown("UISummon/BtnSingleSure")) player.Tap("UISummon/BtnSingleSure");
      player.Tap("UISummon/Close");
      player.WaitUntilGone("UISummon");
    });
    // Whoever answered the tune walks in the castle, however late the answer came.
    if (!AnsweredTruly()) return;
    for (const proto::RiskerInfo& risker : (saved_ = server.GetPlayer("ada")).riskers()) {
      if (before.contains(risker.risker_id())) continue;
      const auto simulater = CastleGateSimulater::Current();
      EXPECT_TRUE(simulater && simulater->FindRiskerById(risker.risker_id()))
          << risker.name() << " is not in the castle";
      EXPECT_TRUE(UIRedFlagTools::IsAdventurerNew(risker.risker_id())) << risker.name() << " is not marked new";
    }
  }

  // A lesson that the summoning of an adventurer begins gives its preset adventurer, whom the welcome greets, and
  // records that it is done.
  static constexpr int32_t kGiftLesson = 5001, kGift = 3;
  void SetUpTheLesson() {
    WriteAsset("GuideConfigs/guide.json", R"([{"files": ["lessons"]}])");
    WriteAsset("GuideConfigs/lessons.xml", fmt::format(R"(<GuildEventContainer><Groups>
      <GuideGroup guid="gift" RecordId="{0}"><eventTypes><TGuideEvent EType="SummonRisker"/></eventTypes>
        <Steps><GuideStartStep/>
          <GuideActionStep guid="gift"><Actions><CreateDefaultRiskerAction guid="gift-risker" riskerId="{1}"/></Actions>
          </GuideActionStep>
          <GuideActionStep guid="welcome">
            <Actions><CheckUIIsVisableAction guid="welcome-shown" uiName="UINewRiskerGet" Doing="true"/></Actions>
          </GuideActionStep>
          <GuideEndStep guid="done"/></Steps>
        <Links><StepLink actionGuid="gift-risker" typ="Failure" toStepGuid="done"/></Links></GuideGroup>
      </Groups></GuildEventContainer>)",
                                                       kGiftLesson, kGift));
  }
  void TheLesson() {
    const auto given = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return std::ranges::count(ada.default_people_given(), kGift) > 0;
    };
    const auto recorded = [&] {
      const server::Player ada = server.GetPlayer("ada");
      return std::ranges::count(ada.guide_records(), kGiftLesson) > 0;
    };
    guide::GuideRuner& lessons = Root().Runner();
    Visit("a lesson's gift", [&] {
      if (!given() || !recorded()) {
        lessons.FireEvent(guide::TGuideEventType::SummonRisker);
        player.WaitUntil("the lesson's end", [&] { return !lessons.IsGuideRunning(); });
      }
      if (player.IsShown("UINewRiskerGet/ClapArea")) {
        const Ref<UINewRiskerGet> welcome = UUIManager::S().GetUIWindow<UINewRiskerGet>();
        player.WaitUntil("the newcomer is all in", [&] { return !welcome || welcome->CanClosePanel(); });
        player.Tap("UINewRiskerGet/ClapArea");
        player.WaitUntilGone("UINewRiskerGet");
      }
      player.WaitUntil("the gift", given);
      player.WaitUntil("the lesson recorded", recorded);
    });
  }

  // A line typed in the chat's league room, the room that it opens on, which comes back from the chat service; a line
  // that did not get through is followed by another.
  void TheChat() {
    int lines = 0;
    Visit("a line to the league", [&] {
      const std::string line = fmt::format("Fair winds {}", ++lines);
      player.WaitFor("UICastle/BtnChat");
      player.WaitUntil("the chat logged in", [] { return ChatDataManager::S().IsLoggedIn(); });
      player.Tap("UICastle/BtnChat");
      player.TypeInto("UIChat/InputBg", line);
      player.Tap("UIChat/BtnSent");
      player.WaitUntil("the line in the league's room", [&] { return player.ShowsText(line); });
    });
  }

  // A city of the second level whose diary is all open: the harp's sign stands by the castle while recruiting is
  // closed. The city comes to the third level, which opens recruiting, and the sign is tapped.
  static constexpr int kDiaryLines = 5;
  void SetUpTheSign() {
    server.Seed("ada").Level(2).With([](server::Context& context) {
      for (int line = 1; line <= kDiaryLines; ++line) context.player.add_diary_lines(line);
    });
  }
  static Ref<ClickUnlockTips> HarpSign() {
    const Ref<Node> harp = SystemOpenManager::S().GetHarpUnlockTips();
    return harp ? harp->Get<ClickUnlockTips>() : nullptr;
  }
  void TheSign() {
    player.WaitUntil("the harp's sign", [] { return bool(HarpSign()); });
    const int32_t recruiting = Constants()->PEOPLERECRUIT_OPEN;
    server.Seed("ada").Level(3);
    player.WaitUntil("recruiting open", [&] { return SystemOpenManager::S().IsSystemOpenByID(recruiting); });
    // The new level and the new feature are shown first, and put away.
    for (int window = 0; window < 4; ++window) {
      StepSeconds(3);
      if (player.IsShown("UICityLevelUp")) {
        UUIManager::S().TryToHideWindow("UICityLevelUp");
      } else if (player.IsShown("UUIFuncUnlock/CloseBtn")) {
        player.WaitUntil("it may be closed",
                         [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
        player.Tap("UUIFuncUnlock/CloseBtn");
      }
    }
    Visit("the harp's sign tapped", [&] {
      // A sign whose tap was refused is not asked about again, and the next start no longer shows it.
      if (HarpSign() && HarpSign()->bClick) player.Restart();
      if (const Ref<ClickUnlockTips> sign = HarpSign()) {
        const Ref<BoxCollider> box = sign->GetNode().GetInTree<BoxCollider>();
        const Vec3 at = box ? box->GetNode().PointToWorld(box->center) : sign->GetNode().Position();
        Gate().CameraControllor()->SetLookAt(at);
        StepSeconds(2);
        TapAt(OnScreen(at));
        player.WaitUntil("the sign's tap", [] { return !HarpSign() || HarpSign()->bClick; });
      }
      player.WaitUntil("the sign gone", [] { return !HarpSign(); });
    });
  }

  // The guard's word, heard as its quest's Go leads there; the quest claimed in its book; and the capital's letter
  // that the next quest's Go opens, signed.
  static constexpr int32_t kGateWatch = 5, kNameTheCity = 6;
  static void Claimed(server::Context& context, int32_t config_id) {
    auto& quests = *context.player.mutable_quests();
    auto known = std::ranges::find(quests, config_id, &proto::QuestInfo::config_id);
    proto::QuestInfo& quest = known != quests.end() ? *known : *context.player.add_quests();
    if (quest.id() == 0) quest.set_id(context.NewId());
    quest.set_config_id(config_id);
    quest.set_status(proto::QST_SUCCESS);
  }
  proto::QuestStatusType QuestOnServer(int32_t config_id) {
    const server::Player ada = server.GetPlayer("ada");
    const auto quest = std::ranges::find(ada.quests(), config_id, &proto::QuestInfo::config_id);
    return quest == ada.quests().end() ? proto::QST_None : quest->status();
  }
  void OpenTheBookOn(int32_t config_id) {
    player.WaitUntil("the quest", [&] { return bool(StoryManager::S().GetStoryDataByConfigId(config_id)); });
    const Ref<UIStory> book = UUIManager::S().TryToCreateWindow<UIStory>();
    if (!book) throw std::runtime_error("no book");
    book->RefreshView(StoryManager::S().GetStoryDataByConfigId(config_id));
    book->ShowAsNavigationWindow();
    player.WaitForInput();
  }
  static bool IsMet(int32_t config_id) {
    const Shared<StoryData> quest = StoryManager::S().GetStoryDataByConfigId(config_id);
    return quest && quest->CheckFinishState();
  }
  void TheLetter() {
    Visit("the guard's word", [&] {
      if (!IsMet(kGateWatch)) {
        OpenTheBookOn(kGateWatch);
        player.Tap("UIStory/BtnGo");
        player.ReadTheDialog();
      }
      player.WaitUntil("the talk counts", [] { return IsMet(kGateWatch); });
    });
    Visit("the guard's quest claimed", [&] {
      if (QuestOnServer(kGateWatch) != proto::QST_SUCCESS) {
        OpenTheBookOn(kGateWatch);
        player.Tap("UIStory/BtnClaim");
      }
      player.WaitUntil("the claim", [&] { return QuestOnServer(kGateWatch) == proto::QST_SUCCESS; });
    });
    Visit("the letter signed", [&] {
      const auto named = [&] { return server.GetPlayer("ada").role().city_name() == "Ravensby"; };
      if (!named()) {
        OpenTheBookOn(kNameTheCity);
        player.Tap("UIStory/BtnGo");
        player.TypeInto("UIRequisition/InputName", "Ravensby");
        player.Tap("UIRequisition/BtnSubmit");
        player.WaitUntilGone("UIRequisition");
      }
      player.WaitUntil("the city named", named);
      player.WaitUntil("the top bar names the city",
                       [&] { return player.Text("UIPlayerInfo/TextCityTitle") == "Ravensby"; });
    });
  }

  // A city of the third level that has met the river folk, with more of their friendship than their first level asks.
  static constexpr int32_t kRiverFolk = 1, kRiverFriendship = 40;
  static constexpr int32_t kOrderFeature = 177;
  void SetUpTheTribe() { server.Seed("ada").Level(3).Feature(kOrderFeature); }
  int32_t RiverFolkLevel() {
    const server::Player ada = server.GetPlayer("ada");
    const auto tribe = std::ranges::find(ada.tribes(), kRiverFolk, &proto::TribeInfo::tribe_id);
    if (tribe == ada.tribes().end()) return 0;
    return tribe->current_level();
  }
  void TheTribe() {
    player.WaitUntil("the river folk met", [&] { return RiverFolkLevel() > 0; });
    server.Seed("ada").With(
        [](server::Context& context) { server::AddFriendship(context, kRiverFolk, kRiverFriendship); });
    const int32_t level = RiverFolkLevel();
    Visit("the river folk's reward", [&] {
      if (RiverFolkLevel() == level) {
        if (!player.IsShown("UICastle/BtnFuncTribe")) player.Tap("UICastle/BtnNav");
        player.Tap("UICastle/BtnFuncTribe");
        player.WaitFor("UITribe/TribeItem_0000");
        player.WaitForInput();
        player.Tap("UITribe/TribeItem_0000");
        player.Tap("UITribe/bt_rewardall");
      }
      player.WaitUntil("the reward claimed", [&] { return RiverFolkLevel() > level; });
    });
  }

  // The lead walks, and Bo, a neighbour, comes into the city near the walker: his card, from a tap on him, asks him
  // for a hug. He hears it, and agrees, and the two hug.
  // The lead's portrait dropped on the middle of the screen; it stays to be dropped again where the walk was not begun.
  void StartTheWalk() {
    CruiseMgr& roam = CruiseMgr::S();
    if (!roam.InCruise()) {
      if (!player.IsShown("UICastle/SelfCruiseRisker")) {
        Step(120);  // the bottom buttons slide in after the castle has come
        player.Tap("UICastle/SelfBtnCruise");
        player.WaitFor("UICastle/SelfCruiseRisker");
      }
      player.DragTo("UICastle/SelfCruiseRisker", Vec2(Screen::Size()) / 2.f, 12);
    }
    player.WaitUntil("the walk", [&] { return roam.InCruise() && roam.Character(); });
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    player.WaitUntil("the camera near the walker", [camera] {
      return camera && std::abs(camera->GetCameraDistance() - camera->TargetDistance) < 0.05f && camera->StopMoving();
    });
  }
  // Open ground that far from the walker, well inside the screen.
  Vec3 OpenSpotNearTheWalker(float reach) {
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    const Vec3 walker = CruiseMgr::S().Character()->GetPosition();
    const Vec2 screen(Screen::Size());
    for (const float degrees : {90.f, -90.f, 45.f, -45.f, 135.f, -135.f, 0.f, 180.f}) {
      const Vec3 spot = walker + reach * Vec3(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
      const Vec2 seen = OnScreen(spot + Vec3(0, 0.6f, 0));
      if (glm::any(glm::lessThan(seen, screen * 0.15f)) || glm::any(glm::greaterThan(seen, screen * 0.85f))) continue;
      const auto hit = camera->Raycast(seen, 1000, LayerMask::Of({"Dynamic", "Avatar"}));
      if (!hit || glm::distance(hit->point, spot) < 1) return spot;
    }
    throw std::runtime_error("no open ground near the walker");
  }
  // The asks that Bo has heard.
  int BoIsAsked() {
    if (!bo_game_) return asks_;
    for (const proto::Notify_Action& action : bo_game_->Pushes<proto::Notify_Action>()) {
      asks_ += action.action_command_type() == proto::ACT_REQUEST && action.action_player_id() == bo_;
    }
    return asks_;
  }
  // He has ten seconds to agree: an ask that a late answer has outlasted is asked again.
  void TheHug() {
    Visit("a hug asked of a neighbour, and agreed", [&] {
      if (hugged_) return;
      StartTheWalk();
      const auto bo_in_town = [&] {
        const Ref<CastleRiskerView> figure = CruiseMgr::S().GetCruiseByID(bo_);
        return figure && !figure->isRobot;
      };
      if (!bo_game_ || !bo_in_town()) {
        bo_game_.emplace(server.LogIn("bo"));
        proto::C2S_EnterOtherPlayerCity enter;
        enter.set_other_player_id(ada_);
        *enter.mutable_position() = ToPVector3(OpenSpotNearTheWalker(2.5f), CruiseMgr::RateInt);
        if (bo_game_->Ask(enter).code().msg() != proto::OK) throw std::runtime_error("Bo is not let in");
      }
      player.WaitUntil("Bo in town", bo_in_town);
      StepSeconds(0.5);
      const int asks = BoIsAsked();
      const Ref<CastleRiskerView> bo = CruiseMgr::S().GetCruiseByID(bo_);
      TapAt(OnScreen(bo->GetPosition() + Vec3(0, 0.6f, 0)));
      Step(2);
      player.Tap("UUICruiseHead/ImgBg");
      player.Tap("UUICruisePlayerInfo/BtnHug");
      player.WaitUntil("Bo asked", [&] { return BoIsAsked() > asks; });
      proto::C2S_ClientAction agree;
      agree.set_from_player_id(ada_);
      agree.set_action_player_id(bo_);
      agree.set_action_type(proto::AT_HUG);
      agree.set_action_command_type(proto::ACT_AGREE);
      if (bo_game_->Ask(agree).code().msg() != proto::OK) throw std::runtime_error("the hug is not agreed");
      hugged_ = true;
      player.WaitUntil("the hug's end",
                       [] { return CruiseMgr::S().HugTargets().empty() && !CruiseMgr::S().IsHugging(); });
    });
  }
  std::optional<TestClient> bo_game_;
  int64_t ada_ = 0;
  int asks_ = 0;
  bool hugged_ = false;

  static constexpr int32_t kSword = 2003;
  int64_t sheeted_ = 0, smithy_ = 0;
  server::Player saved_;

  int64_t shop_ = 0, ready_shop_ = 0, house_ = 0, full_house_ = 0, far_house_ = 0, bakery_ = 0, farm_ = 0,
          workshop_ = 0, mine_ = 0;
  int64_t warehouse_ = 0;
};

TEST_P(FaultTour, EachRequestOfTheLegMeetsTheFaultAndTheGameIsPlayedOn) {
  switch (TheLeg()) {
    case Leg::kLand:
      // The meadow takes an hour to clear, so that the waits of late answers leave it to be finished for diamonds.
      SetTable<row::UnlockBlock>(R"([{"ID": 1},
        {"ID": 2, "DependBlock": 1, "AddCityExp": 20, "TimeReduceIndex": 1, "UnlockTime": 3600,
         "CostItemIDs": [1, 101], "CostItemNums": [300, 4], "UnlockCondition": [2]},
        {"ID": 3, "DependBlock": 1, "AddCityExp": 30, "TimeReduceIndex": 1, "UnlockTime": 5,
         "CostItemIDs": [1, 101], "CostItemNums": [600, 150], "UnlockCondition": [3]},
        {"ID": 4, "DependBlock": 1, "AddCityExp": 50, "TimeReduceIndex": 1, "UnlockTime": 75,
         "CostItemIDs": [1, 101], "CostItemNums": [1500, 10], "UnlockCondition": [5]},
        {"ID": 5, "DependBlock": 2, "AddCityExp": 70, "TimeReduceIndex": 1, "UnlockTime": 105,
         "CostItemIDs": [1, 101], "CostItemNums": [3000, 14], "UnlockCondition": [7]}])");
      server.Seed("ada").Level(3).Gold(5000).Item(kWood, 100).Diamonds(500);
      break;
    case Leg::kGoods:
      server.Seed("ada").Item(kClay, 400).Item(kPlank, 10).Gold(5000).Diamonds(500);
      SetUpEarnings();
      break;
    case Leg::kBuilding: {
      // The new house and the warehouse's upgrade take an hour, so that they wait to be finished for diamonds.
      std::string costs = engine::ReadFile(SourceFolder() / "content/Configs/BuildingCost.json").value_or("[]");
      constexpr std::string_view kTime = R"("BuildingTime": )";
      for (const std::string_view row :
           {R"("BuildingID": 3, "BuildingLevel": 1,)", R"("BuildingID": 1020102, "BuildingLevel": 2,)"}) {
        for (size_t at = costs.find(row); at != std::string::npos; at = costs.find(row, at + 1)) {
          const size_t time = costs.find(kTime, at);
          if (time > costs.find('}', at)) continue;
          const size_t value = time + kTime.size();
          costs.replace(value, costs.find(',', value) - value, "3600");
        }
      }
      SetTable<row::BuildingCost>(costs);
      PlayerSeed seed = server.Seed("ada").Level(2).Gold(20000).Item(kWood, 200).Item(kStone, 200).Diamonds(1000);
      bakery_ = seed.BuildingId(kBakery);
      house_ = seed.BuildingId(kHouse);
      warehouse_ = seed.BuildingId(kWarehouse);
      // The house's rent is an hour off, so that no coin over it takes the place of its level-up icon.
      seed.With([&](server::Context& context) {
        server::BuildingById(context, house_).set_gold_full_time(context.now + kShopCycleLeft);
      });
      break;
    }
    case Leg::kRuin:
      SetUpARuin();
      break;
    case Leg::kProduction: {
      std::string recipes = engine::ReadFile(SourceFolder() / "content/Configs/RecipeItem.json").value_or("[]");
      const std::string carrot = R"("RecipeDesc": "Item_Carrot_Desc", "ProductTime": 20,)";
      recipes.replace(recipes.find(carrot), carrot.size(), R"("RecipeDesc": "Item_Carrot_Desc", "ProductTime": 3600,)");
      SetTable<row::RecipeItem>(recipes);
      PlayerSeed seed = server.Seed("ada").Diamonds(500).Gold(0).Building(kWorkshop);
      farm_ = seed.BuildingId(kFarm);
      workshop_ = seed.BuildingId(kWorkshop);
      seed.Made(workshop_, 1, kPlank, seed.RiskerId(kHazel));
      break;
    }
    case Leg::kMine:
      mine_ = server.Seed("ada").Diamonds(500).Building(kMine).BuildingId(kMine);
      break;
    case Leg::kTasks:
      SetUpTasks();
      break;
    case Leg::kSocial:
      SetUpNeighbours();
      break;
    case Leg::kDay:
      SetUpTheDay();
      break;
    case Leg::kShop:
      server.Seed("ada").Level(2).Gold(20000).Diamonds(500).Building(kHouse).Building(kHouse);
      break;
    case Leg::kSheet:
      sheeted_ = server.Seed("ada").RiskerId(kRowena);
      break;
    case Leg::kCommission:
      SetTable<row::LabourCommission>("[]");
      server.Seed("ada").Feature(kCommissionFeature);
      break;
    case Leg::kSmithy:
      smithy_ = server.Seed("ada").Level(3).Building(kSmithy).Item(kIronOre, 10).Item(kWood, 10).BuildingId(kSmithy);
      break;
    case Leg::kDiary:
      SetUpTheDiary();
      break;
    case Leg::kWalk:
      server.Seed("ada").Level(3);
      break;
    case Leg::kFreeStory:
      server.Seed("ada").Level(4);
      break;
    case Leg::kHarp:
      server.Seed("ada").Level(3).Building(kHouse).Item(kHarpString, 10);
      break;
    case Leg::kLesson:
      SetUpTheLesson();
      break;
    case Leg::kChat:
      server.Seed("ada").Level(2);
      break;
    case Leg::kSign:
      SetUpTheSign();
      break;
    case Leg::kLetter:
      server.Seed("ada").Level(2).With([](server::Context& context) { Claimed(context, kMoreRoofs); });
      break;
    case Leg::kTribe:
      SetUpTheTribe();
      break;
    case Leg::kHug:
      bo_ = server.Seed("bo").Level(4).With(Named("Bo")).Id();
      ada_ = server.Seed("ada").Level(3).Id();
      break;
    case Leg::kVisit:
      bo_ = server.Seed("bo").Level(2).With(Named("Bo")).Id();
      server.Seed("ada").Level(3).With(
          [bo = bo_](server::Context& context) { context.player.add_friends()->set_player_id(bo); });
      break;
    default:
      break;
  }
  if (TheLeg() == Leg::kLoading || TheLeg() == Leg::kLoginScreen) {
    server.FaultFirstOfEachType(TheFault());
    TheLoading();
  } else if (TheLeg() == Leg::kCreation) {
    TheCreation();
  } else {
    player.EnterCastle("ada");
    server.FaultFirstOfEachType(TheFault());
  }
  switch (TheLeg()) {
    case Leg::kLand:
      TheLand();
      break;
    case Leg::kGoods:
      TheGoods();
      break;
    case Leg::kBuilding:
      TheBuilding();
      break;
    case Leg::kRuin:
      TheRuin();
      break;
    case Leg::kProduction:
      TheProduction();
      break;
    case Leg::kMine:
      TheMine();
      break;
    case Leg::kSettings:
      TheSettings();
      break;
    case Leg::kStory:
      TheStory();
      break;
    case Leg::kLife:
      TheLife();
      break;
    case Leg::kTasks:
      TheTasks();
      break;
    case Leg::kDay:
      TheDay();
      break;
    case Leg::kSocial:
      TheNeighbours();
      break;
    case Leg::kBeach:
      TheBeach();
      break;
    case Leg::kReconnect:
      TheReconnect();
      break;
    case Leg::kShop:
      TheShop();
      break;
    case Leg::kSheet:
      TheSheet();
      break;
    case Leg::kCommission:
      TheCommission();
      break;
    case Leg::kSmithy:
      TheSmithy();
      break;
    case Leg::kWelfare:
      TheWelfare();
      break;
    case Leg::kVisit:
      TheVisit();
      break;
    case Leg::kDiary:
      TheDiary();
      break;
    case Leg::kWalk:
      TheWalk();
      break;
    case Leg::kFreeStory:
      TheFreeStory();
      break;
    case Leg::kHarp:
      TheHarp();
      break;
    case Leg::kLesson:
      TheLesson();
      break;
    case Leg::kChat:
      TheChat();
      break;
    case Leg::kSign:
      TheSign();
      break;
    case Leg::kLetter:
      TheLetter();
      break;
    case Leg::kTribe:
      TheTribe();
      break;
    case Leg::kHug:
      TheHug();
      break;
    default:
      break;
  }
  std::set<std::string> faulted = server.FaultedTypes();
  // The creation queues its fault for its one request, as a stop that sends a request another way does.
  if (TheLeg() == Leg::kCreation && !server.FaultWaits<proto::C2S_CreateRole>()) faulted.insert("C2S_CreateRole");
  ExpectPlayable();
  std::set<std::string> expected;
  const Leg toured = TheLeg() == Leg::kLoginScreen ? Leg::kLoading : TheLeg();
  for (const auto& [request, leg] : kToured) {
    if (leg == toured) expected.insert(request);
  }
  for (const auto& [request, leg] : kTouredAgain) {
    if (leg == toured) expected.insert(request);
  }
  // Only the platform's account is bound before it logs in; a typed name logs in as it is.
  if (TheLeg() == Leg::kLoginScreen) expected.erase("C2S_BindAccount");
  // The loading reports its progress only while the player has no records yet, and a reply of unknown ids gives them
  // at once.
  if (TheFault() == Fault::kUnknownIds) expected.erase("C2S_LogMessage");
  std::set<std::string> missed;
  std::ranges::set_difference(expected, faulted, std::inserter(missed, missed.end()));
  EXPECT_THAT(missed, testing::IsEmpty()) << "requests of the leg that met no fault";
  std::cout << fmt::format("errors logged: {}\n{} request types met the fault: {}\n", errors_, faulted.size(), faulted);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Leg, Fault>>& param) {
  constexpr std::array kLegs{"Loading", "LoginScreen", "Land",     "Goods", "Building",  "Ruin",       "Production",
                             "Mine",    "Settings",    "Story",    "Life",  "Tasks",     "Day",        "Social",
                             "Beach",   "Reconnect",   "Creation", "Shop",  "Sheet",     "Commission", "Smithy",
                             "Welfare", "Visit",       "Diary",    "Walk",  "FreeStory", "Harp",       "Lesson",
                             "Chat",    "Sign",        "Letter",   "Tribe", "Hug"};
  constexpr std::array kFaults{"None", "Refused", "AnsweredLate", "ConnectionLost", "EmptyReply", "UnknownIds"};
  return fmt::format("{}{}", kLegs[static_cast<size_t>(std::get<0>(param.param))],
                     kFaults[static_cast<size_t>(std::get<1>(param.param))]);
}

INSTANTIATE_TEST_SUITE_P(
    , FaultTour,
    testing::Combine(testing::Values(Leg::kLoading, Leg::kLoginScreen, Leg::kLand, Leg::kGoods, Leg::kBuilding,
                                     Leg::kRuin, Leg::kProduction, Leg::kMine, Leg::kSettings, Leg::kStory, Leg::kLife,
                                     Leg::kTasks, Leg::kDay, Leg::kSocial, Leg::kBeach, Leg::kReconnect, Leg::kCreation,
                                     Leg::kShop, Leg::kSheet, Leg::kCommission, Leg::kSmithy, Leg::kWelfare,
                                     Leg::kVisit, Leg::kDiary, Leg::kWalk, Leg::kFreeStory, Leg::kHarp, Leg::kLesson,
                                     Leg::kChat, Leg::kSign, Leg::kLetter, Leg::kTribe, Leg::kHug),
                     testing::Values(Fault::kRefusal, Fault::kLateAnswer, Fault::kLostConnection, Fault::kEmptyReply,
                                     Fault::kUnknownIds)),
    NameOf);

// A window that asks the server as it opens is closed before the answer comes, and opened again for something else; the
// late answer must leave the new window as it shows when opened with nothing in the way.
class StaleReply : public MeetsFaults<BuildingByHand> {
 protected:
  // What the window shows once the first opening's answer has come late, against what it shows opened afresh.
  template <class Request>
  void ExpectTheLateAnswerLeavesTheNewWindowAlone(std::string_view window, const std::function<void()>& open_first,
                                                  const std::function<void()>& open_again) {
    // Each once before, so that what a first look marks as new is marked no more.
    for (const auto& open : {open_first, open_again}) {
      open();
      CloseAll();
    }
    server.Hold<Request>();
    open_first();
    const size_t asked = server.Requests<Request>().size();
    ASSERT_GT(asked, 0) << "the first opening asks nothing";
    CloseAll();
    open_again();
    server.Release();
    StepSeconds(2);
    const std::vector<std::string> after_the_late_answer = player.TextsOf(window);
    EXPECT_GT(server.Requests<Request>().size(), asked) << "the second opening asks nothing";
    CloseAll();
    open_again();
    StepSeconds(2);
    EXPECT_EQ(after_the_late_answer, player.TextsOf(window));
    ExpectPlayableOnceTheFaultsEnd();
  }
  void CloseAll() {
    UUIManager::S().HideAllWindowExceptSpecial();
    UICastle::ShowMainScreen();
    StepSeconds(1);
  }
};

// The first mine's price of another place for its team comes once the second mine's team is shown, which has one more
// place already.
TEST_F(StaleReply, AMinesPriceOfAnotherPlaceForItsTeamStaysWithThatMine) {
  PlayerSeed seed = server.Seed("ada").Diamonds(500);
  const int64_t first = seed.Building(kMine).BuildingId(kMine);
  const int64_t second = seed.Building(kMine).BuildingId(kMine);
  seed.With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() == second) building.set_open_line(1);
    }
  });
  player.EnterCastle("ada");
  player.WaitUntil("the mountains are known", [] { return !PlayerDataManager::S().MineralPoints().empty(); });
  const auto team_of = [&](int64_t mine) {
    return [this, mine] {
      player.TapBuilding(mine);
      player.Tap("UUIBuildingCollection/BtnAssign");
      player.WaitFor("UUIBuildingCollection/Candidate_0000");
    };
  };
  ExpectTheLateAnswerLeavesTheNewWindowAlone<proto::C2S_QueryOpenProductionLineCost>("UUIBuildingCollection",
                                                                                     team_of(first), team_of(second));
  EXPECT_FALSE(player.IsShown("UUIBuildingCollection/Slot_0002/AddRoot")) << "a place of the team is offered for sale";
  EXPECT_TRUE(player.IsShown("UUIBuildingCollection/Slot_0003/AddRoot"));
}

// The first farm's price of another line comes once the second farm is shown, which has one more line already.
TEST_F(StaleReply, AFarmsPriceOfAnotherLineStaysWithThatFarm) {
  PlayerSeed seed = server.Seed("ada").Diamonds(500);
  const int64_t first = seed.BuildingId(kFarm);
  const int64_t second = seed.Building(kFarm).BuildingId(kFarm);
  seed.With([&](server::Context& context) {
    const auto lines =
        std::ranges::count(context.player.production_lines(), second, &proto::BuildingProductionInfo::building_id);
    proto::BuildingProductionInfo& line = *context.player.add_production_lines();
    line.set_building_id(second);
    line.set_index(static_cast<int32_t>(lines) + 1);
  });
  player.EnterCastle("ada");
  const auto farm = [&](int64_t id) {
    return [this, id] {
      player.TapBuilding(id);
      player.WaitFor("UIBuildingView/ObjGoods");
    };
  };
  ExpectTheLateAnswerLeavesTheNewWindowAlone<proto::C2S_QueryOpenProductionLineCost>("UIBuildingView", farm(first),
                                                                                     farm(second));
}

// The request types that the game's code names, each as `proto::C2S_...`.
std::set<std::string> RequestsInTheCode() {
  static const std::regex kRequest(R"(proto::(C2S_\w+))");
  std::set<std::string> named;
  for (const auto& file : std::filesystem::recursive_directory_iterator(engine::SourceFolder() / "src/game")) {
    if (!file.is_regular_file()) continue;
    const std::string code = engine::ReadFile(file.path()).value_or("");
    for (auto found = std::sregex_iterator(code.begin(), code.end(), kRequest); found != std::sregex_iterator();
         ++found) {
      named.insert((*found)[1]);
    }
  }
  return named;
}

// How much of what the game sends the tour brings to each fault.
// Every leg is played through every fault, and each asserts that its requests met the fault: so each fault meets all
// that the table tours. A request that the game comes to send is toured, or says why it is not.
TEST(FaultTourCoverage, EachRequestThatTheGameSendsIsToured) {
  std::set<std::string> all;
  for (const auto& [request, leg] : kToured) EXPECT_TRUE(all.insert(request).second) << request;
  for (const auto& [request, why] : kNotToured) EXPECT_TRUE(all.insert(request).second) << request << " is toured";
  for (const auto& [request, leg] : kTouredAgain) EXPECT_TRUE(kToured.contains(request)) << request;
  const std::set<std::string> sent = RequestsInTheCode();
  std::set<std::string> left_out, gone;
  std::ranges::set_difference(sent, all, std::inserter(left_out, left_out.end()));
  std::ranges::set_difference(all, sent, std::inserter(gone, gone.end()));
  EXPECT_THAT(left_out, testing::IsEmpty()) << "sent, but neither toured nor said why not";
  EXPECT_THAT(gone, testing::IsEmpty()) << "listed, but no longer sent";
  std::cout << fmt::format("each fault meets {} of the {} request types that the game sends; not toured: {}\n",
                           kToured.size(), all.size(), kNotToured);
}

}  // namespace
}  // namespace test
