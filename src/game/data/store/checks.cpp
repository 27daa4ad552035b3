// Some of the player's state runs out by the clock, with no word from the server. These checks notice, and tell it.
#include "game/castle/main_screen/ui_castle.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/data/store/state.h"
#include "game/net/call.h"
#include "game/risker/equip_utils.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kCheckInterval = 1;

bool IsAway() { return CruiseMgr::S().InVisiting(); }
bool HasRunOut(int64_t time) { return TimerManager::S().IsTimeOut(time); }

// Runs the check a second after its last run ended, provided that the player was at home for that second.
Coroutine RepeatAtHome(Coroutine (*check)()) {
  while (true) {
    const bool was_away = IsAway();
    co_await Seconds(kCheckInterval);
    if (was_away || IsAway()) continue;
    try {
      co_await check();
    } catch (...) {
      LogCurrentException("a check of the player's data");
    }
  }
}

// One building a frame, so that the views follow the clock without a spike.
Coroutine UpdateBuildingProduceGoods() {
  PlayerDataManager& store = PlayerDataManager::S();
  for (const auto& building : ValuesOf(store.Buildings())) {
    if (IsAway()) co_return;
    if (store.GetBuildingById(building->ID()) == building) store.UpdateBuilding(building->Info());
    co_await NextFrame();
  }
}

void ApplyRests(const proto::S2C_QueryRiskerRest& reply) {
  if (!IsOk(reply.code())) return;
  PlayerDataManager& store = PlayerDataManager::S();
  for (const auto& rest : reply.risker_rest_info()) {
    store.UpdateRoomData(rest);
    const auto risker = store.GetRiskerInfoById(rest.risker_id());
    if (!risker) continue;
    RecentManager::S().AddRecent(
        MakeShared<RecentHome>(risker->ID(), proto::Recent::LeaveHome, risker->Info().room_building_id()));
  }
}

Coroutine BuildingReset() {
  proto::C2S_QueryRiskerRest request;
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    const bool has_rested = risker->Info().risker_state() == proto::RST_Rest && risker->ResetInfo &&
                            HasRunOut(risker->ResetInfo->recovery_end_time());
    const int64_t house = risker->Info().room_building_id();
    if (has_rested && !Contains(request.building_id(), house)) request.add_building_id(house);
  }
  if (!request.building_id().empty()) co_await CallAndWait(request, ApplyRests);
}

// Each with the value that it has come to.
std::vector<proto::RiskerPropertyValue> FindEndedRecoveries() {
  std::vector<proto::RiskerPropertyValue> ended;
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    for (const auto& [type, recovery] : risker->recoverProperties()) {
      if (!HasRunOut(recovery.end_time())) continue;
      proto::RiskerPropertyValue& property = ended.emplace_back(recovery.risker_property_value());
      property.set_risker_id(id);
      property.set_value(recovery.result());
    }
  }
  return ended;
}

Coroutine DeadRecoverReset() {
  const std::vector<proto::RiskerPropertyValue> ended = FindEndedRecoveries();
  if (ended.empty()) co_return;
  proto::C2S_UpdateRisker request;
  for (const auto& property : ended) {
    if (!PlayerDataManager::S().GetRiskerInfoById(property.risker_id())->IsCommission())
      *request.add_value() = property;
  }
  // One still down is reported again a second later, since a refused or lost report would leave them down for good;
  // the push that stands them up comes before the reply. Those away on a commission are not reported.
  const OnReply<proto::C2S_UpdateRisker> on_reply = [ended](const proto::S2C_UpdateRisker& reply) {
    PlayerDataManager& store = PlayerDataManager::S();
    for (const auto& property : ended) {
      const auto risker = store.GetRiskerInfoById(property.risker_id());
      if (risker && (risker->Info().risker_state() != proto::RST_DEAD || risker->IsCommission()))
        risker->DropRecoveryIfEnded(property.type());
    }
    store.ApplyRecoveries(reply);
  };
  co_await CallAndWait(request, on_reply);
}

// A gatherer who is found at no collection point is called off.
proto::C2S_StopCollect StopCollectRequest(int64_t risker_id) {
  proto::C2S_StopCollect request;
  request.set_risker_id(risker_id);
  request.set_config_id(-1);
  request.set_point_id(-1);
  for (const auto& [id, point] : PlayerDataManager::S().CollectPoints) {
    for (const auto& place : point.gather_point()) {
      if (place.risker_id() != risker_id) continue;
      request.set_config_id(point.config_id());
      request.set_point_id(point.gather_point(0).gather_point_id());
    }
  }
  request.set_cancel(request.config_id() < 1);
  return request;
}

Coroutine CollectionRest() {
  PlayerDataManager& store = PlayerDataManager::S();
  const RiskerList finished = ModelsWhere(store.PlayerRiskersInfo(), [](const RiskerInfoData& each) {
    return each.Info().risker_state() == proto::RST_Collecting && HasRunOut(each.Info().last_stop_collection_time());
  });
  for (const auto& risker : finished) {
    if (store.CollectPoints.empty() || IsAway()) co_return;
    co_await CallAndWait(StopCollectRequest(risker->ID()));
  }
}

std::vector<EquipData> EquipmentInBag() {
  std::vector<EquipData> pieces;
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (EquipData piece(item->Item); piece.Config) pieces.push_back(std::move(piece));
  }
  return pieces;
}

// Finds who could wear something better from the bag, one adventurer a frame.
Coroutine CheckEquipUp() {
  PlayerDataManager& store = PlayerDataManager::S();
  store.HaveBetterEquipForLife = store.HaveBetterEquipForFight = false;
  const std::vector<EquipData> pieces = EquipmentInBag();
  co_await NextFrame();
  for (const auto& risker : store.AllRisker()) {
    risker->HaveBetterEquip =
        std::ranges::any_of(pieces, [&](const EquipData& piece) { return EquipUtils::IsBetterEquip(*risker, piece); });
    const bool fights = risker->Info().risker_job() == proto::FightRisker;
    (fights ? store.HaveBetterEquipForFight : store.HaveBetterEquipForLife) |= risker->HaveBetterEquip;
    co_await NextFrame();
  }
  co_await NextFrame();
  UUIManager::S().UpdateUIData<UICastle>();
  UUIManager::S().UpdateUIData<UIAdventurer>();
}

}  // namespace

void PlayerDataManager::OnStart() {
  for (const auto check : {UpdateBuildingProduceGoods, BuildingReset, DeadRecoverReset, CollectionRest}) {
    StartCoroutine(*this, RepeatAtHome(check));
  }
}

void PlayerDataManager::OnUpdate() {
  if (!std::exchange(NeedCheckEquip, false)) return;
  state_->equip_check.Stop();
  state_->equip_check = StartCoroutine(*this, CheckEquipUp());
}

}  // namespace game
