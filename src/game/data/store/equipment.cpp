// What the store's adventurers wear, and what the player can make.
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/windows/smithy/ui_equip_make_get_reward.h"
#include "game/castle/windows/smithy/uui_equip_make.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/store/state.h"
#include "game/net/call.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// A reward of this type is a further map, which arrives with a ceremony of its own.
constexpr int32_t kMapRewardType = 3;

// Makes room for a piece by taking off the worn one of the same config Type. Nothing happens if
// the new piece has no config row or the slot is free.
void ClearSlotFor(RiskerInfoData& risker, const proto::EquipmentInfo& info) {
  const auto config = FindRow<row::Equip>(info.config_id());
  if (!config) return;
  const auto worn = std::ranges::find_if(
      risker.Equip(), [&](const auto& piece) { return piece->Config && piece->Config->Type == config->Type; });
  if (worn != risker.Equip().end()) risker.RemoveEquip((*worn)->EquipInfo->equipment_id());
}

// The window opens asynchronously, so fill can run after the caller has returned. It must hold its
// values by copy, as the callers' lambdas do.
void OpenMakeReward(std::function<void(UIEquipMakeGetReward&)> fill) {
  UUIManager::S().ShowWindowsAsync<UIEquipMakeGetReward>(std::move(fill),
                                                         {.WType = WindowType::Notify, .AutoClose = true});
}

void ShowLearnedMap(Ptr<const row::EquipMap> map) {
  // The city's level-up window shows the recipes that come with a level.
  const auto grants_it = [&](const row::CityLevel& level) { return Contains(level.RewardRecipeItems, map->EquipID); };
  if (FindRow<row::CityLevel>(grants_it)) return;
  OpenMakeReward([map](UIEquipMakeGetReward& window) { window.SetEquipReward(map->EquipID, map); });
}

// Shows what a number of makings has earned. An id without a row is logged and opens no window.
void ShowReachedReward(Ptr<const row::EquipMap> map, int32_t reward_id, int32_t series_id) {
  const auto reward = FindRow<row::EquipMapReward>(reward_id);
  if (!reward) return Debuger::LogErrorFormat("Can't find EquipMapReward id=>{0}", reward_id);
  if (reward->Type == kMapRewardType) return;
  OpenMakeReward([=](UIEquipMakeGetReward& window) {
    window.SetEquipReward(reward, map, series_id);
    // Done from within the fill, so the making window is refreshed when the reward is shown.
    UUIManager::S().UpdateUIData<UUIEquipMake>();
  });
}

}  // namespace

// Replaces the suit list whole but refreshes equipment piece by piece. The data changes whether or
// not the adventurer's sheet is open; the sheet is told only of pieces for which RefreshEquipInfo
// gives a result. False means that the adventurer is unknown.
bool PlayerDataManager::UpdateRiskerEquipInfo(int64_t risker_id, const proto::PeopleEquipmentBody& body) {
  const auto risker = GetRiskerInfoById(risker_id);
  if (!risker) return false;
  risker->SuitEquip = ToVector(body.equipment_suit_infos());
  const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>();
  for (const auto& info : body.equipment_infos()) {
    const auto piece = risker->RefreshEquipInfo(info);
    if (piece && sheet) sheet->RefreshEquipGridInfo(piece);
  }
  return true;
}

// Puts pieces on, one for each config Type. If 11 is worn and 12 of the same Type arrives, 11
// comes off the record, 12 goes on, and the figure is changed. If 11 arrives again, its record is
// renewed and the figure is left alone.
void PlayerDataManager::AddRiskerEquip(const Records<proto::EquipmentInfo>& pieces, int64_t risker_id) {
  const auto risker = GetRiskerInfoById(risker_id);
  if (!risker || pieces.empty()) return;
  const Ref<CastleRiskerView> figure = CastlePerceptionView::S().FindRisker(risker_id);
  for (const auto& info : pieces) {
    // Taking off the same id first avoids a double entry and tells whether the figure already
    // shows the piece. It has to come before ClearSlotFor, which would otherwise remove that piece
    // and lose the answer.
    const bool was_worn = bool(risker->RemoveEquip(info.equipment_id()));
    ClearSlotFor(*risker, info);
    const auto piece = risker->AddEquip(info);
    if (figure && !was_worn) figure->ChangeEquipOnAvatar(true, piece);
  }
  ChangedRiskerAvatarEquipDataInUICastle(risker_id);
}

void PlayerDataManager::RemoveRiskerEquip(const Records<proto::EquipmentInfo>& pieces, int64_t risker_id) {
  const auto risker = GetRiskerInfoById(risker_id);
  if (!risker || pieces.empty()) return;
  const Ref<CastleRiskerView> figure = CastlePerceptionView::S().FindRisker(risker_id);
  for (const auto& info : pieces) {
    const auto piece = risker->RemoveEquip(info.equipment_id());
    // RemoveEquip gives null for a piece that was not worn, and then the figure has nothing to
    // take off.
    if (figure && piece) figure->ChangeEquipOnAvatar(false, piece);
  }
  ChangedRiskerAvatarEquipDataInUICastle(risker_id);
}

// With the castle screen closed, the id is kept for later. The set holds it once however many
// changes come in.
void PlayerDataManager::ChangedRiskerAvatarEquipDataInUICastle(int64_t risker_id) {
  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) return screen->UpdateTalkRiskerAvatar(risker_id);
  NeedUpdateEquipRiskerInCastle.insert(risker_id);
}

void PlayerDataManager::InitProductionEquipment() {
  Call(proto::C2S_QueryEquipMakeQueue(), [](const proto::S2C_QueryEquipMakeQueue& reply) {
    // A refused reply leaves the present list as it is.
    if (IsOk(reply.code())) S().RefreshEquipMakeItems(ToVector(reply.equip_make_queue_info().equip_config_id()));
  });
}

void PlayerDataManager::InitEquipMapStatus() {
  Call(proto::C2S_QueryPaperQueue(), [](const proto::S2C_QueryPaperQueue& reply) {
    if (!IsOk(reply.code())) return;
    // One reply carries both lists, and each replaces what the store held.
    S().RefreshEquipMaps(reply.paper_info());
    S().RefreshEquipNoMap(reply.no_paper_info());
  });
}

void PlayerDataManager::RefreshEquipMaps(const Records<proto::PaperInfo>& papers) {
  // Emptied first, so that a map absent from the new list does not linger.
  state_->equip_maps.clear();
  for (const auto& paper : papers) RefreshOneEquipMap(paper);
}

void PlayerDataManager::RefreshOneEquipMap(const proto::PaperInfo& paper) {
  // Stores a fresh copy; whoever holds the earlier record keeps its old values.
  state_->equip_maps[paper.paper_config_id()] = MakeShared<proto::PaperInfo>(paper);
}

void PlayerDataManager::RefreshEquipNoMap(const Records<proto::NoPaperInfo>& counts) {
  state_->times_made_without_map.clear();
  for (const auto& count : counts) RefreshOneEquipNoMap(count);
}

void PlayerDataManager::RefreshOneEquipNoMap(const proto::NoPaperInfo& count) {
  // The server's count is a total, so it is set, not added.
  state_->times_made_without_map[count.equipment_id()] = count.times();
}

Shared<proto::PaperInfo> PlayerDataManager::GetEquipMapDataById(int32_t map_id) const {
  return ValueAt(state_->equip_maps, map_id);
}

int32_t PlayerDataManager::GetEquipNoMapTimes(int32_t equip_id) const {
  return ValueAt(state_->times_made_without_map, equip_id);
}

// Finds the learned map of the equipment's series, so any piece of a series leads to the same one.
// Where none is learned but the config has a map for the series, the caller gets a blank record
// with zero times. The blank is not stored, so changes to it are lost. The result can be null.
Shared<proto::PaperInfo> PlayerDataManager::GetEquipMapDataByEquipId(int32_t equip_id) const {
  const int32_t series = ConfigMgrHelp::GetEquipSeriesId(equip_id);
  const auto learned =
      FirstModel(state_->equip_maps, [&](const auto& each) { return each.equip_series_id() == series; });
  // Series 0 is not looked up in the config: without a learned record the answer is null.
  if (learned || series == 0) return learned;
  const auto map =
      FindRow<row::EquipMap>([&](const auto& each) { return ConfigMgrHelp::GetEquipSeriesId(each.EquipID) == series; });
  if (!map) return nullptr;
  const auto blank = MakeShared<proto::PaperInfo>();
  blank->set_paper_config_id(map->ID);
  blank->set_equip_series_id(series);
  return blank;
}

// Zero times means that the map has just been learned; otherwise the count is checked against the
// map's reward steps.
void PlayerDataManager::ShowEquipMakeReward(const proto::PaperInfo& paper) {
  const auto map = FindRow<row::EquipMap>(paper.paper_config_id());
  if (!map) return;
  if (paper.times() == 0) return ShowLearnedMap(map);
  for (size_t i = 0; i < map->MakeTimes.size(); ++i) {
    // Only an exact hit counts, and the reward is the one at the same index. With MakeTimes of 5,
    // 10 and 20, a count of 10 shows the second reward and 11 shows none.
    if (map->MakeTimes[i] == paper.times()) ShowReachedReward(map, map->MapReward.Or(i), paper.equip_series_id());
  }
}

}  // namespace game
