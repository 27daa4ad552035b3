// What an adventurer asks of the server, and notes in its activity log.
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/net/call.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

// The server's hunger_status values that EatFood treats specially. They also index kMealRemarks,
// so their order must match it; statuses 3 and 4 have a remark but no name here.
enum HungerStatus { kTooEarly, kFull, kGood };
constexpr std::array<std::string_view, 5> kMealRemarks = {"RISKER_EAT_FOOD_EARLY", "RISKER_EAT_FOOD_FULL",
                                                          "RISKER_EAT_FOOD_GOOD", "RISKER_EAT_FOOD_NOT_FULL",
                                                          "RISKER_EAT_FOOD_BAD"};
constexpr float kMealRemarkSeconds = 3;

// A handle that has already failed, so that callers treat a local refusal just like one from the
// server.
sim::RequestAsync Refused() { return sim::RequestAsync().Complete(false); }

// `on_reply` says whether the request has succeeded. In a friend's city the people are the host's, while the server
// takes whatever is asked for an adventurer as asked for the visitor's own of that id: there they talk, eat, sleep,
// travel, gather and mend without a word to the server.
template <class Request, class Judge>
sim::RequestAsync Ask(const Request& request, CallOptions options, Judge on_reply) {
  // This comes before the call, so nothing is sent during a visit and the caller gets a failed
  // handle at once.
  if (CruiseMgr::S().InVisiting()) return Refused();
  const sim::RequestAsync handle;
  // The lambda holds a copy of the handle, and completing that copy also completes the one
  // returned to the caller.
  Call(request, options, [=](const ReplyTo<Request>& reply) { handle.Complete(on_reply(reply)); });
  return handle;
}

// For requests whose reply code alone decides success.
template <class Request>
sim::RequestAsync Ask(const Request& request, CallOptions options = {}) {
  return Ask(request, options, [](const ReplyTo<Request>& reply) { return IsOk(reply.code()); });
}

// The entry type is named by the caller, while the arguments are deduced and go straight to its
// constructor.
template <class Entry, class... Args>
void NoteActivity(const Args&... args) {
  RecentManager::S().AddRecent(MakeShared<Entry>(args...));
}

// An equal priority also counts as weightier: with an event of priority 3 under way, another 3 is
// turned down and a 4 goes through. If either event has no row, nothing stands in the way.
bool HasWeightierEvent(const RiskerInfoData& risker, int32_t event_id) {
  const auto event = FindRow<row::RiskerEvent>(event_id);
  const auto current = risker.EventData ? risker.EventData->Config : nullptr;
  return event && current && current->EventPriority >= event->EventPriority;
}

bool OnRested(const proto::S2C_RiskerRest& reply) {
  if (!IsOk(reply.code())) return false;
  // The room data is stored first; the log entry then takes the building from the player's data,
  // not from the reply.
  PlayerDataManager::S().UpdateRoomData(reply.risker_rest_info());
  if (const auto risker = PlayerDataManager::S().GetRiskerInfoById(reply.risker_rest_info().risker_id())) {
    NoteActivity<RecentHome>(risker->ID(), proto::Recent::BackHome, risker->Info().room_building_id());
  }
  return true;
}

}  // namespace

// The entry holds the other's name ids, so someone missing from the player data leaves no entry.
void CastleRiskerView::Greet(int64_t risker_id) {
  if (const auto other = PlayerDataManager::S().GetRiskerInfoById(risker_id)) {
    NoteActivity<RecentGreet>(id_, other->Info().risker_first_name_id(), other->Info().risker_last_name_id());
  }
}

bool CastleRiskerView::RecordFunLog(int64_t building_id, int32_t recent_info_id) {
  NoteActivity<RecentEntertainment>(id_, building_id, recent_info_id);
  return true;
}

sim::RequestAsync CastleRiskerView::TalkWithPlayer(int32_t talk_id) {
  if (!Info || HasWeightierEvent(*Info, talk_id)) return Refused();
  proto::C2S_RiskerStartEvent request;
  request.set_risker_id(id_);
  request.set_event_id(talk_id);
  return Ask(request, kNoErrorTip);
}

sim::RequestAsync CastleRiskerView::ChangeFeeling(int32_t feeling_id) {
  // An id without a row in the feelings table is refused here and never reaches the server.
  if (!Info || !FindRow<row::PeopleFeeling>(feeling_id)) return Refused();
  proto::C2S_AddFeeling request;
  request.set_risker_id(id_);
  request.set_feel_id(feeling_id);
  return Ask(request);
}

sim::RequestAsync CastleRiskerView::EnterSceneMap(int32_t map_id) {
  // Being on that map already gives a failed handle, not a success.
  if (!Info || Info->Info().scene_id() == map_id) return Refused();
  proto::C2S_RiskerEnterScene request;
  request.set_risker_id(id_);
  request.set_scene_id(map_id);
  return Ask(request, kNoErrorTip);
}

// Succeeds only for kFull and kGood. A meal that came too early gets a remark but no log entry;
// any other accepted meal is logged, even when the result is false.
sim::RequestAsync CastleRiskerView::EatFood(int64_t building_id) {
  if (!Info) return Refused();
  proto::C2S_RiskerEatFood request;
  request.set_risker_id(id_);
  request.set_building_id(building_id);
  // The view may be gone when the reply comes, so it is held as a Ref and tested; the id is
  // copied, so that the meal can be logged without it.
  return Ask(request, {}, [view = Ref(this), id = id_](const proto::S2C_RiskerEatFood& meal) {
    if (!IsOk(meal.code())) return false;
    // As a size_t, a negative status would turn into a huge number, so the one comparison below
    // guards both ends of the array.
    const size_t status = meal.hunger_status();
    if (view && status < kMealRemarks.size()) view->SayWords(kMealRemarks[status], kMealRemarkSeconds);
    if (status != kTooEarly) NoteActivity<RecentEating>(id, meal);
    return status == kFull || status == kGood;
  });
}

sim::RequestAsync CastleRiskerView::Sleep() {
  // Health and mana are read from the simulated character, so without one there is nothing to
  // report and the request is refused.
  const auto risker = Char();
  if (!Info || !risker) return Refused();
  proto::C2S_RiskerRest request;
  request.set_risker_id(id_);
  request.set_current_hp(risker->HP());
  request.set_current_mp(risker->MP());
  return Ask(request, {}, OnRested);
}

sim::RequestAsync CastleRiskerView::BeginCollect(const proto::CollectionPoint& collect) {
  // Adventurer ids are positive; zero or less means that nobody is gathering there.
  const bool is_taken = PlayerDataManager::S().GetRiskerIDByCollect(collect.config_id()) > 0;
  if (is_taken || collect.gather_point().empty()) return Refused();
  proto::C2S_StartCollect request;
  request.set_risker_id(id_);
  request.set_config_id(collect.config_id());
  // Only the first gather point is used, which is why an empty list is refused above.
  request.set_point_id(collect.gather_point(0).gather_point_id());
  return Ask(request, kNoErrorTip);
}

sim::RequestAsync CastleRiskerView::RepaireEquip(int32_t part, int64_t building_id) {
  proto::C2S_RepairEquipment request;
  request.set_risker_id(id_);
  request.set_equipment_part(part);
  request.set_building_id(building_id);
  // A repair that fails for lack of gold is logged as such, while other failures leave no trace in
  // the log. Only the id is captured, so the reply does not need the view.
  return Ask(request, {}, [id = id_](const proto::S2C_RepairEquipment& repair) {
    if (IsOk(repair.code())) NoteActivity<RecentRepair>(id, proto::Recent::RepairEquip, repair);
    if (repair.code().msg() == proto::GoldNotEnough) NoteActivity<RecentRepair>(id, proto::Recent::RepairFail, repair);
    return IsOk(repair.code());
  });
}

}  // namespace game
