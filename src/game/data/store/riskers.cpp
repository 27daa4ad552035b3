// The store's adventurers.
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/store/state.h"
#include "game/net/call.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/social/roam/triggers/in_range_conditions.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// The speakers of dialog lines.
constexpr int32_t kTappedSpeaker = -3;
constexpr int32_t kPartnerSpeaker = -2;

}  // namespace

bool PlayerDataManager::AddRiskerInfo(const proto::RiskerInfo& info) {
  // An adventurer already in the store keeps the existing record, with none of the new values
  // copied in. The names below are taken from `info` either way.
  if (!state_->riskers.contains(info.risker_id())) {
    const auto risker = MakeRecord<RiskerInfoData>(info);
    // An event id of 0 or less leaves `EventData` null, and `GetRiskerEvents` passes over such
    // adventurers.
    if (info.event_id() > 0) risker->EventData = MakeShared<RiskerEventData>(info.risker_id(), info.event_id());
    state_->riskers.emplace(info.risker_id(), risker);
  }
  // The names are stored apart from the records, so `GetLeadName` and `GetPartnerName` need no
  // search and still answer once the record is gone.
  if (info.is_lead()) state_->lead_name = info.name();
  if (info.risker_type() == proto::RT_Cooperate) state_->partner_name = info.name();
  SetCheckEquipDirty();
  return true;
}

void PlayerDataManager::UpdateRoomData(const proto::RiskerRestInfo& rest) {
  const auto risker = GetRiskerInfoById(rest.risker_id());
  if (!risker) return Debuger::LogErrorFormat("no found risker:{0}", rest.risker_id());
  risker->ResetInfo = rest;
}

// Sends an entry that names the adventurer and the health property but sets no amount. Nothing
// changes locally until the reply reaches `ApplyRecoveries`.
void PlayerDataManager::RiskerDead(const CastleRiskerView& view) {
  if (!GetRiskerInfoById(view.Id())) return;
  proto::C2S_UpdateRisker request;
  proto::RiskerPropertyValue& health = *request.add_value();
  health.set_risker_id(view.Id());
  health.set_type(proto::Hp);
  Call(request, [](const proto::S2C_UpdateRisker& reply) { S().ApplyRecoveries(reply); });
}

void PlayerDataManager::ApplyRecoveries(const proto::S2C_UpdateRisker& reply) {
  if (!IsOk(reply.code())) return;
  for (const auto& recovery : reply.value()) {
    // The adventurer may have left the store while the request was under way, so each one is
    // looked up again and skipped if absent.
    const auto risker = GetRiskerInfoById(recovery.risker_property_value().risker_id());
    if (risker) risker->AddRecoverProperty(recovery);
  }
}

// Only asks the question; the removal starts in `KickOutRisker` if the player confirms. The
// callback holds the shared pointer, which keeps the record alive while the box is open.
void PlayerDataManager::KickRisker(const Shared<RiskerInfoData>& risker, std::function<void()> on_done) {
  UAppliaction& app = UAppliaction::S();
  UUIMessageBox::ShowConfirmBox(
      app.FormatWord("KICK_RISKER_MESSAGE", risker->Name), app.Item("KICK_RISKER_OK"),
      [risker, on_done] { S().KickOutRisker(risker, on_done); }, app.Item("KICK_RISKER_CANCEL"));
}

void PlayerDataManager::KickOutRisker(const Shared<RiskerInfoData>& risker, std::function<void()> on_done) {
  proto::C2S_RemoveRisker request;
  request.set_risker_id(risker->ID());
  // Takes the id and `on_done` by value, since the reply comes after this method has returned.
  Call(request, [id = risker->ID(), on_done](const proto::S2C_RemoveRisker& reply) {
    if (!IsOk(reply.code())) return;
    // The adventurer leaves the store only once the server has agreed, and before `on_done`, which
    // therefore sees the shorter roster.
    S().RemoveRiskerInfo(id, true);
    if (on_done) on_done();
  });
}

bool PlayerDataManager::RemoveRiskerInfo(int64_t id, bool refresh_list) {
  UUITipDrawer::S().ShowNotifyWord("UI_Risker_Click_Out_Succed");
  // The castle is told while the store still has the record, so a lookup by this id still works
  // during the call. Without a gate or a current simulation there is no one to tell.
  if (UAppliaction::Get<CastleGate>() && CastleGateSimulater::Current()) CastleGateSimulater::Current()->KickRisher(id);
  state_->riskers.erase(id);
  // Must follow the erase, or the list would be redrawn with the adventurer still in it. An
  // unknown id erases nothing, yet the notice is shown and the result is true.
  if (refresh_list) UUIManager::S().UpdateUIData<UIAdventurerList>();
  return true;
}

void PlayerDataManager::OpenRecruitRiskerAfterMsg(ERecruitType type) { UIRecruitRisker::ShowRecruit(type); }

const RiskerMap& PlayerDataManager::PlayerRiskersInfo() const { return state_->riskers; }
Shared<RiskerInfoData> PlayerDataManager::GetRiskerInfoById(int64_t id) const { return ValueAt(state_->riskers, id); }
RiskerList PlayerDataManager::AllRisker() const { return ValuesOf(state_->riskers); }

RiskerList PlayerDataManager::GetRiskersByJobType(proto::RiskerJobType job) const {
  return ModelsWhere(state_->riskers, [&](const auto& each) { return each.Info().risker_job() == job; });
}

RiskerList PlayerDataManager::GetRiskerByProfessionID(int32_t profession_id) const {
  return ModelsWhere(state_->riskers, [&](const auto& each) { return each.Info().career() == profession_id; });
}

RiskerList PlayerDataManager::GetIdleRiskers() const {
  return ModelsWhere(state_->riskers, [](const auto& each) { return each.IsFree(); });
}

RiskerList PlayerDataManager::GetRiskerInfoByRoomId(int64_t building_id) const {
  return ModelsWhere(state_->riskers, [&](const auto& each) { return each.Info().room_building_id() == building_id; });
}

bool PlayerDataManager::HaveRiskerProfession(int32_t profession_id) const {
  // `Profession()` can be null, so it is tested before its ID is read. `GetRiskerByProfessionID`
  // compares the career number in the info instead and needs no such test.
  return bool(FirstModel(
      state_->riskers, [&](const auto& each) { return each.Profession() && each.Profession()->ID == profession_id; }));
}

bool PlayerDataManager::HaveCanTansferRikser() const {
  return bool(FirstModel(state_->riskers, [](const auto& each) { return each.CanChangeJob(); }));
}

int32_t PlayerDataManager::GetFightIdleRiskersCount() const {
  return CountModels(state_->riskers,
                     [](const auto& each) { return each.IsFree() && each.Info().risker_job() == proto::FightRisker; });
}

int32_t PlayerDataManager::GetRiskerCountByRace(proto::RaceType race) const {
  return CountModels(state_->riskers, [&](const auto& each) { return each.Info().risker_race() == race; });
}

// Null if no record is a lead. If several are, the first in the order of the store counts, a
// choice that `ApplyCityInfo` repeats during a fill.
Shared<RiskerInfoData> PlayerDataManager::GetLeadInfo() const {
  return FirstModel(state_->riskers, [](const auto& each) { return each.IsLead(); });
}

Shared<RiskerInfoData> PlayerDataManager::GetPartnerInfo() const {
  return FirstModel(state_->riskers, [](const auto& each) { return each.IsPartner(); });
}

const std::string& PlayerDataManager::GetLeadName() const { return state_->lead_name; }
const std::string& PlayerDataManager::GetPartnerName() const { return state_->partner_name; }

Shared<RiskerInfoData> PlayerDataManager::GetRiskerInfoByDialogSpeaker(int32_t speaker) const {
  // The speaker numbers -3 and -2 have fixed meanings, and every other number falls through to the
  // role's own adventurer. All three ways can end in null, for instance before a role is set.
  if (speaker == kTappedSpeaker) return InRangeAndSelectedBuildingRiskerCondition::lastTapRisker();
  if (speaker == kPartnerSpeaker) return GetPartnerInfo();
  return state_->role ? GetRiskerInfoById(state_->role->risker_id()) : nullptr;
}

std::vector<Shared<RiskerEventData>> PlayerDataManager::GetRiskerEvents(int32_t count) const {
  std::vector<Shared<RiskerEventData>> events;
  for (const auto& [id, risker] : state_->riskers) {
    if (risker->EventData) events.push_back(risker->EventData);
  }
  // Highest priority first, with a missing config counted as 0 and ties left in the order of the
  // store. Priorities 1, none and 5 with a count of 2 give 5 and 1.
  std::ranges::stable_sort(events, std::greater(),
                           [](const auto& event) { return event->Config ? event->Config->EventPriority : 0; });
  // The clamp keeps `resize` from growing the list with null pointers: a count of 10 with 3 events
  // gives 3. A negative count gives none, where unclamped it would turn into a huge size.
  events.resize(std::clamp<int64_t>(count, 0, std::ssize(events)));
  return events;
}

}  // namespace game
