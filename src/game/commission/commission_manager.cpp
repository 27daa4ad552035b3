/*
 * Keeps the player's commissions by ID, brings them up to date from the server's records and sends
 * the player's requests about them. Records come in through `UpdateCommissions`, which joins new
 * ones and renews known ones in place. A coroutine looks at their clocks once a second, and asks
 * the server when one has run out. The lists for the windows are filtered afresh from the same map
 * by `Select`. The two marks for new commissions exist only after the login query has filled the
 * map, and `Clear` drops them with everything else.
 */
#include "game/commission/commission_manager.h"

#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/level_point_view.h"
#include "game/commission/windows/ui_commission_main.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/game_checks.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_events.h"
#include "game/net/call.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box_frame.h"

namespace game {
namespace {

constexpr float kCommissionCheckSeconds = 1;
constexpr int32_t kDoubleRewardFeature = 41;
// The marks are stored under these keys, so a changed key loses the counts saved under the old
// one.
constexpr std::string_view kRiskMarkKey = "NewRiskCommission", kCityMarkKey = "NewCityCommission";

// Fits request messages that have a `commission_id` field; other fields keep their defaults.
template <class Request>
Request AboutCommission(int64_t id) {
  Request request;
  request.set_commission_id(id);
  return request;
}

// As the server counts it: a commission given up or done, whose wait has not run out by the client's clock, which
// marks one that has with `kNoRefresh` until the server's news of the new one comes.
bool WaitsForRefresh(const proto::CommissionInfo& info) {
  const bool waits =
      info.status() == proto::CST_REMOVE_WAIT_REFRESH || info.status() == proto::CST_SUCCESS_WAIT_REFRESH;
  return waits && info.next_refresh_time() > 0;
}

// The old count stays as it was last saved, while the new one is taken from the present list.
// Saved with 3 startable and loaded with 5, the mark holds 3 and 5.
proto::NewCommissionData LoadCommissionMark(std::string_view key, const CommissionList& startable) {
  proto::NewCommissionData mark;
  const auto bytes = UAppliaction::S().TryGetPersistKey(key);
  // A failed parse can leave some fields filled, hence the `Clear`. Missing bytes give the same
  // blank mark.
  if (!bytes || !mark.ParseFromString(*bytes)) mark.Clear();
  mark.set_new_count(std::ssize(startable));
  return mark;
}

// The present count becomes the old one, in the caller's mark as well as in the stored copy, so
// that the next load compares with this moment.
void SaveCommissionMark(std::string_view key, proto::NewCommissionData& mark, const CommissionList& startable) {
  mark.set_old_count(std::ssize(startable));
  UAppliaction::S().PerisitKey(key, mark.SerializeAsString());
}

void RefreshCommissionMark() {
  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->UnlockNewCommission();
}

}  // namespace

// The node outlives a change of scene, and so does the check of the clocks that runs on it.
void CommissionManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  StartCoroutine(*this, CheckCommissionFinish());
}

// Empty marks keep `AnnounceNew` from flagging anything until the next login loads them. The
// coroutine is not stopped here; it finds an empty map until new records come.
void CommissionManager::Clear() {
  commissions_.clear();
  LastSelectedCommission = nullptr;
  last_id_of_row_.clear();
  multi_reward_count_ = 0;
  newRiskCommission.reset();
  newCityCommission.reset();
}

// The order in the reply matters: the records and the reward count are in place before the
// callback and the window read them. The marks come last because they count the startable
// commissions just received. If the server refuses, nothing changes and the callback is not
// called.
void CommissionManager::QueryCommissions(proto::GameEventType event_type, std::function<void()> callback) {
  proto::C2S_QueryCommissionQueue request;
  request.set_game_event_type(event_type);
  Call(request, [is_login = event_type == proto::GET_LOGIN, callback](const proto::S2C_QueryCommissionQueue& reply) {
    if (!IsOk(reply.code())) return;
    S().UpdateCommissions(reply.queue(), is_login);
    S().UpdateMultiRewardCount(reply.multiple_reward_count());
    if (callback) callback();
    UUIManager::S().UpdateUIData<UICommissionMain>();
    if (is_login) S().LoadPersistCommission();
  });
}

// Exactly one of the two callbacks fits each reply: `refused` for an error code, `callback` for
// success, followed by the event for other listeners. Without a commission nothing is sent and
// neither is called.
void CommissionManager::RequestRewardCommission(const Shared<CommissionInfoData>& commission,
                                                std::function<void()> callback, std::function<void()> refused) {
  if (!commission) return;
  Call(AboutCommission<proto::C2S_RewardCommission>(commission->Id()), kMasked,
       [callback, refused](const proto::S2C_RewardCommission& reply) {
         if (!IsOk(reply.code())) {
           if (refused) refused();
           return;
         }
         AudioMgr::S().PlaySound(SoundID::S_GetReward);
         if (callback) callback();
         S().RewardCommissionEvent.Emit();
       });
  // This stands outside the reply's handler, so the guide moves on even if the server refuses. A
  // failed commission can have a reward to take too, but it does not fire the event.
  if (commission->SuccessNotReward()) {
    guide::FireGuideEvent(guide::TGuideEventType::ReceiveCommissionReward, {commission->ConfigId()});
  }
}

// Sends the same message as `RequestRewardCommission`, but success leads to the fog animation
// instead of the sound and `RewardCommissionEvent`. Only the ID is kept for the reply, so the
// animation works on the record as it stands then.
void CommissionManager::RequestFogUnlock(const Shared<CommissionInfoData>& commission, std::function<void()> callback) {
  if (!commission) return;
  Call(AboutCommission<proto::C2S_RewardCommission>(commission->Id()), kMasked,
       [callback, id = commission->Id()](const proto::S2C_RewardCommission& reply) {
         if (!IsOk(reply.code())) return;
         if (callback) callback();
         S().PlayFogDisappearAnim(id);
       });
  if (commission->SuccessNotReward()) {
    guide::FireGuideEvent(guide::TGuideEventType::ReceiveCommissionReward, {commission->ConfigId()});
  }
}

// Plays only if the record already has the status `CST_SUCCESS_UnLockFog`, so the server's update
// has to be in the map before this is called. The explore point of the commission's row leads to
// the scene area whose fog is lifted; a missing link ends it quietly.
void CommissionManager::PlayFogDisappearAnim(int64_t commission_id) {
  constexpr float kSecondsPerMillisecond = 0.001f;
  const auto commission = GetCommissionById(commission_id);
  if (!commission || !commission->IsFogUnlockSuccess() || !commission->IsRiskCommission()) return;
  const auto point = UIExploreMode::GetPointDataByCommissionID(commission->ConfigId());
  const auto area = point ? FindRow<row::SceneArea>(point->SceneAreaID) : nullptr;
  if (!area) return;
  UAppliaction& root = UAppliaction::S();
  // The fog of another scene cannot be shown from here, so the player gets a notice with the name
  // of that map instead.
  if (!root.IsSameScene(area->MapDataID)) {
    const auto map = FindRow<row::MapData>(area->MapDataID);
    if (map) UUITipDrawer::S().ShowNotify(root.FormatWord("UI_Commission_FogDisappear", root.Item(map->MapName)));
    return;
  }
  // An area without a camera row skips the camera move and leaves the commission list open; the
  // fog is still lifted.
  if (FindRow<row::CameraConfig>(area->FogCameraConfig)) {
    if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>(); list && list->IsVisable())
      list->HideWindow();
    ConfigMgrHelp::CameraTrace(area->FogCameraConfig, Vec3(0));
  }
  if (const auto explore = UUIManager::S().GetUIWindow<UIExploreMode>()) explore->HideWindow();
  const Ref<CastleAreaInspector> fogs = CastleAreaInspector::Current();
  if (!fogs) return;
  fogs->ShowUnMask(ToVector(area->LevelFog), false);
  // The row gives milliseconds, and the calls below take seconds: 1500 becomes 1.5. The mask and
  // the block on notices last as long as the animation.
  const float seconds = static_cast<float>(area->FogAnimationTime) * kSecondsPerMillisecond;
  UUIManager::S().MaskUI(seconds, true);
  UUIManager::S().BlockNotifyWindows(seconds, false);
}

// The monsters of the opening battle leave the field with the player's defeat.
void CommissionManager::CheckDispearMonster(const Shared<CommissionInfoData>& commission) {
  constexpr int32_t kOpeningBattleId = 1'000'003;
  // `FailNotReward` is narrower than `IsFail`: the monsters are cleared while the defeat waits to
  // be acknowledged, and a record that has moved on to `CST_FAIL` is passed over.
  if (!commission || !commission->IsBattleCommission() || commission->ConfigId() != kOpeningBattleId ||
      !commission->FailNotReward()) {
    return;
  }
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (!gate || !gate->Simulater) return;
  gate->Simulater->EmptyTreesOfCommission(commission->Id());
}

void CommissionManager::RequestQuickFinish(const CommissionInfoData& commission) {
  Call(AboutCommission<proto::C2S_CompleteCommissionImmediately>(commission.Id()), kMasked);
}

// A given callback takes the place of the request to the server: the caller then has to finish the
// commission by itself. Commissions that are not running are ignored.
void CommissionManager::QuickFinishCommission(const Shared<CommissionInfoData>& commission,
                                              std::function<void(const Shared<CommissionInfoData>&)> callback) {
  if (!commission || !commission->IsCommissionDoing()) return;
  // Without an end time yet, the price is reckoned as if the commission started now. A limit of 90
  // seconds ends 90,000 milliseconds from now. The limit is widened to 64 bits before it is
  // multiplied, as 32 bits would overflow above 2,147,483 seconds.
  const int64_t end = commission->CanCountDown() ? commission->Info().end_time()
                                                 : TimerManager::S().ServerTick().WholeMilliseconds() +
                                                       int64_t{commission->TimeLimit()} * 1000;
  const int32_t price = PlayerDataManager::S().QuickCompletDiamondCost(end, -1, -1, -1);
  // The shared pointer is captured by value, because the answer to the box comes after this method
  // has returned.
  const auto proceed = [commission, callback] {
    if (callback) return callback(commission);
    S().RequestQuickFinish(*commission);
  };
  // Nothing to pay means nothing to confirm, so the box is skipped.
  if (price < 1) return proceed();
  AskForDiamonds(price, commission->Info().end_time(), proceed);
}

void CommissionManager::QuickRefreshCommission(const Shared<CommissionInfoData>& commission) {
  if (!commission) return;
  const int64_t refresh = commission->Info().next_refresh_time();
  const int32_t price = PlayerDataManager::S().QuickCompletDiamondCost(refresh, -1, -1, -1);
  // Only the ID goes along, since `RequireCleanCommissionRefreshTime` looks the record up again
  // and tests whether it still waits.
  AskForDiamonds(price, refresh, [id = commission->Id()] { S().RequireCleanCommissionRefreshTime(id); });
}

// The diamonds are checked on confirmation and not before the box opens, as the player's stock may
// change in between. Nothing is deducted here: `proceed` just runs or does not. `until` is a
// server time in milliseconds, turned into the seconds the box is given.
void CommissionManager::AskForDiamonds(int32_t price, int64_t until, std::function<void()> proceed) {
  const float seconds = TimerManager::S().SecondsUntil(until);
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      "UI_Quickfinish_UseDiamond", "UI_Commission_SureFinish",
      UAppliaction::S().FormatWord("UI_AssetNotEnough_Start_WithParam", price),
      [price, proceed] {
        if (CheckDiamond(price)) proceed();
      },
      seconds);
}

// The box that asks for the diamonds may be answered after the server has refreshed the commission on its own, which
// it then refuses to do again.
void CommissionManager::RequireCleanCommissionRefreshTime(int64_t id) {
  const auto commission = GetCommissionById(id);
  if (!commission || !WaitsForRefresh(commission->Info())) return;
  Call(AboutCommission<proto::C2S_CleanCommissionRefreshTime>(id),
       [](const proto::S2C_CleanCommissionRefreshTime&) { S().CleanCommissionRefreshTimeEvent.Emit(); });
}

// A second tap before the answer would ask to give up an order that is given up already, which the server refuses.
void CommissionManager::RequireDeleteOrderCommission(int64_t id) {
  CallOnce(id, AboutCommission<proto::C2S_RemoveCommission>(id),
           [](const proto::S2C_RemoveCommission&) { S().DeleteOrderCommissionEvent.Emit(); });
}

// Adds and renews but does not remove: a commission absent from the list stays as it was, so a
// list with just the changed ones is enough. To start over, call `Clear` first.
void CommissionManager::UpdateCommissions(const Records<proto::CommissionInfo>& infos, bool is_login) {
  for (const auto& info : infos) UpdateCommission(info, is_login);
}

void CommissionManager::UpdateCommission(const proto::CommissionInfo& info, bool is_login) {
  // A delayed record is dropped whole: a known commission keeps its former state, and an unknown
  // one is not added.
  if (info.status() == proto::CST_DELAY) return;
  auto commission = GetCommissionById(info.id());
  if (commission) {
    // Read before the update, which overwrites the record it comes from. The row differs when an
    // order is renewed under the same ID, and the new row must then lead to this ID for
    // `GetCommission` to find it.
    const int32_t was = commission->Info().config_id();
    commission->UpdateCommissionInfo(info);
    if (info.config_id() != was) last_id_of_row_[info.config_id()] = info.id();
  } else {
    try {
      // The constructor throws for a row whose capacities do not come in pairs. Caught here, it
      // costs this one commission and not the rest of the list.
      commission = MakeShared<CommissionInfoData>(info);
    } catch (const std::invalid_argument& fault) {
      return LogError("Commission {} is left out: {}", info.config_id(), fault.what());
    }
    commissions_[info.id()] = commission;
    last_id_of_row_[info.config_id()] = info.id();
    // At login everything is new to the map, so nothing is announced; `LoadPersistCommission`
    // compares the counts instead.
    if (!is_login) AnnounceNew(*commission);
  }
  UpdateCommissionAITree(commission, is_login);
  // Fires for each record that arrives with a reward waiting, at login too, and not just when the
  // status changes. Listeners have to cope with repeats.
  if (commission->HasReward()) {
    guide::FireGuideEvent(guide::TGuideEventType::FinishCommission,
                          {commission->ConfigId(), commission->SuccessNotReward()});
  }
}

// The marks are still empty if a record comes before they are loaded at login. An order is neither
// a risk nor a city commission, so it flags no mark, yet the castle screen and the list are
// refreshed for it.
void CommissionManager::AnnounceNew(const CommissionInfoData& commission) {
  if (commission.IsRiskCommission() && newRiskCommission) newRiskCommission->set_unlock(true);
  if (commission.IsCityCommission() && newCityCommission) newCityCommission->set_unlock(true);
  RefreshCommissionMark();
  if (const auto list = UUIManager::S().GetUIWindow<UICommissionMain>()) list->UpdateCommission();
}

void CommissionManager::UpdateMultiRewardCount(int32_t count) {
  // `exchange` stores the new count and hands back the old one: 2 followed by 3 is a change, 3
  // followed by 3 is not. It comes before the test for the bar, so the count is kept while the bar
  // is closed.
  const bool has_changed = std::exchange(multi_reward_count_, count) != count;
  const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
  if (!bar) return;
  bar->UpdateRewardNum();
  if (has_changed) bar->UpdateRewardEffect();
}

// Has no end of its own. It waits before it looks, so the first check comes a second after the
// start.
Coroutine CommissionManager::CheckCommissionFinish() {
  while (true) {
    co_await Seconds(kCommissionCheckSeconds);
    for (const auto& commission : ValuesOf(commissions_)) CheckClocks(*commission);
  }
}

// Each record is changed at once, so that the server is asked only once.
void CommissionManager::CheckClocks(CommissionInfoData& commission) {
  proto::CommissionInfo& info = commission.MutableInfo();
  if (commission.IsCommissionDoing() && commission.IsTimeOut()) {
    // A stand-by status until the server's answer overwrites it: the commission may turn out to
    // have succeeded. It stops counting as running at once, and without that each later second
    // would send another query.
    info.set_status(proto::CST_FAIL_NotReward);
    QueryCommissions(proto::GET_NONE);
  } else if (info.next_refresh_time() > 0 && TimerManager::S().IsTimeOut(info.next_refresh_time())) {
    // The value of -1 fails the test above on the next pass. It also makes `IsDeleted` true, which
    // takes the commission out of `GetCommissionsByType` until the server renews it.
    info.set_next_refresh_time(CommissionInfoData::kNoRefresh);
    Call(proto::C2S_WaitRefreshCommission(), [](const proto::S2C_WaitRefreshCommission& reply) {
      if (IsOk(reply.code())) UUITipDrawer::S().ShowNotifyWord("UI_Commission_RefreshFinish");
    });
  }
}

Shared<CommissionInfoData> CommissionManager::GetCommissionById(int64_t id) const {
  const auto found = commissions_.find(id);
  return found != commissions_.end() ? found->second : nullptr;
}

Shared<CommissionInfoData> CommissionManager::GetCommissionByRisker(int64_t risker_id) const {
  // An empty place in a team may hold such an ID, so a search for it could match a commission that
  // this person has no part in.
  if (risker_id <= 0) return nullptr;
  for (const auto& commission : ValuesOf(commissions_)) {
    const auto& team = commission->Info().risker_id();
    // A record can still name its team when the commission is over, so only those running or with
    // a reward to take count as holding a person.
    if (commission->IsCommissionDoingOrNotTakeReward() && std::ranges::find(team, risker_id) != team.end()) {
      return commission;
    }
  }
  return nullptr;
}

// Finds the commission last put down for this row, whatever its status. The overload below goes
// through all the records and also compares the kind.
Shared<CommissionInfoData> CommissionManager::GetCommission(int32_t config_id) const {
  const auto found = last_id_of_row_.find(config_id);
  return found != last_id_of_row_.end() ? GetCommissionById(found->second) : nullptr;
}

Shared<CommissionInfoData> CommissionManager::GetCommission(int32_t config_id, proto::CommissionType type) const {
  // The kinds have tables of their own, so the row's ID is matched together with the type. Of
  // several matches the first in the map's order is taken.
  const auto found = Select([&](const auto& c) { return c.CommissionType() == type && c.ConfigId() == config_id; });
  return found.empty() ? nullptr : found.front();
}

// Only `CST_SUCCESS` counts: a commission whose reward is still waiting, or whose fog is yet to be
// lifted, gives false. So does one that is not on record, with a warning.
bool CommissionManager::CheckCommissionCompleted(int32_t config_id, proto::CommissionType type) const {
  if (const auto commission = GetCommission(config_id, type)) return commission->IsSuccess();
  LogWarning("Commission is not exit! ------ id: {}, type: {}", config_id, proto::CommissionType_Name(type));
  return false;
}

// Takes both a level commission on record and a view that offers its row; null if either is
// lacking.
Ref<LevelPointView> CommissionManager::GetLevelPointView(int32_t config_id) const {
  const auto level = GetCommission(config_id, proto::CT_Level_Commission);
  if (!level) return nullptr;
  return CastlePerceptionView::S().FindOne<LevelPointView>([&](LevelPointView& view) {
    const auto offered = view.GetCommission(true);
    return offered && offered->ConfigId() == level->ConfigId();
  });
}

// A commission belongs to exploring if a point of the explore window is tied to its row. Several
// lists and counts below leave these out.
bool CommissionManager::IsExploreCommission(int32_t config_id) const {
  return bool(UIExploreMode::GetPointDataByCommissionID(config_id));
}

bool CommissionManager::DoubleRewardEnable() const {
  return SystemOpenManager::S().IsSystemOpenByID(kDoubleRewardFeature);
}

bool CommissionManager::HasMultiRewardLeft() const {
  // With a daily limit of 3, two used leave one and give true, while three used give false. A
  // closed feature gives false whatever is left.
  return Constants()->Daily_Reward_Times - multi_reward_count_ >= 1 && DoubleRewardEnable();
}

// The list is the caller's own, but its pointers share the commissions with the map, so a later
// update shows through them. The test gets a reference and is not called with null.
CommissionList CommissionManager::Select(const std::function<bool(const CommissionInfoData&)>& test) const {
  CommissionList list = ValuesOf(commissions_);
  std::erase_if(list, [&](const auto& commission) { return !test(*commission); });
  return list;
}

// Everything but `CST_SUCCESS` stays in, failed commissions and those waiting for a refresh
// included.
CommissionList CommissionManager::Commissions() const { return Select(std::not_fn(&CommissionInfoData::IsSuccess)); }

// Reads the rows and not the map, so it works for a commission the player does not have. The
// tables are tried in this order and the first hit wins; an order's row is not looked for, and an
// unknown ID gives an empty name.
std::string CommissionManager::GetCommissionName(int32_t config_id) {
  if (const auto battle = FindRow<row::BattleCommission>(config_id)) return battle->Name;
  if (const auto level = FindRow<row::LevelData>(config_id)) return level->Name;
  if (const auto labour = FindRow<row::LabourCommission>(config_id)) return labour->Name;
  return {};
}

CommissionList CommissionManager::GetCommissionsByType(int32_t page) const {
  constexpr int32_t kAllPages = -1, kPagesApart = 4;
  return Select([page](const auto& c) {
    if (c.IsSuccess() || c.IsDeleted()) return false;
    // Each page also takes the one four above it: page 1 shows the commissions of pages 1 and 5.
    // For -1 the page does not matter, but finished and deleted ones are still left out.
    return page == kAllPages || c.Page() == page || c.Page() == page + kPagesApart;
  });
}

CommissionList CommissionManager::GetCanRecieveCommission() const {
  // A failed commission whose result has been taken can be started again, so it is listed beside
  // those not yet tried.
  return Select(&CommissionInfoData::CanCommissionStart);
}

CommissionList CommissionManager::GetDoingRiskCommissions() const {
  return Select([](const auto& c) { return c.IsCommissionDoingOrNotTakeReward() && c.IsRiskCommission(); });
}

CommissionList CommissionManager::GetDoingCityCommissions() const {
  return Select([](const auto& c) { return c.IsCommissionDoingOrNotTakeReward() && c.IsCityCommission(); });
}

CommissionList CommissionManager::GetAllBattleCommissions() const {
  // Running, failed and rewardable battles are all in; only success and a tie to the explore
  // window keep one out.
  return Select(
      [this](const auto& c) { return c.IsBattleCommission() && !c.IsSuccess() && !IsExploreCommission(c.ConfigId()); });
}

CommissionList CommissionManager::GetNotFinishedLevelCommissions() const {
  // "Not finished" means under way or with a reward to take; a level that has not been started is
  // not listed.
  return Select([](const auto& c) { return c.IsLevelCommission() && c.IsCommissionDoingOrNotTakeReward(); });
}

CommissionList CommissionManager::GetCanRiskCommissions() const {
  // A record without its row keeps a recommended power of 0 and is left out. The risk mark is both
  // loaded and saved with this list, so its two counts stay comparable.
  return Select([](const auto& c) { return c.CanCommissionStart() && c.IsRiskCommission() && c.RecommendPower() > 0; });
}

CommissionList CommissionManager::GetCanCityCommissions() const {
  return Select([](const auto& c) { return c.CanCommissionStart() && c.IsCityCommission(); });
}

CommissionList CommissionManager::GetOfflineCommissions() const {
  // `CanReward` takes in orders that can be handed over, besides the commissions whose result
  // waits to be collected.
  return Select([](const auto& c) { return c.IsOfflineCommission() && c.CanReward(); });
}

CommissionList CommissionManager::GetAllDoingCommissions() const {
  return Select(&CommissionInfoData::IsCommissionDoingOrNotTakeReward);
}

CommissionList CommissionManager::GetAllRewardCommissions() const { return Select(&CommissionInfoData::CanReward); }

// Counts battles alone, so it can be lower than the size of `GetCanRecieveCommission`, which takes
// every kind.
int32_t CommissionManager::GetCanRecieveCommissionCount() const {
  return std::ssize(Select([this](const auto& c) {
    return c.IsBattleCommission() && c.CanCommissionStart() && !IsExploreCommission(c.ConfigId());
  }));
}

// The test does not look at the kind: city commissions with a reward count as well, and so do
// failed ones whose result has not been taken.
int32_t CommissionManager::CompleteFightCommissionCount() const {
  return std::ssize(Select([this](const auto& c) { return c.HasReward() && !IsExploreCommission(c.ConfigId()); }));
}

// Needs the map filled first, as both counts come from it. The screen is refreshed last, when both
// marks are ready.
void CommissionManager::LoadPersistCommission() {
  newRiskCommission = LoadCommissionMark(kRiskMarkKey, GetCanRiskCommissions());
  newCityCommission = LoadCommissionMark(kCityMarkKey, GetCanCityCommissions());
  RefreshCommissionMark();
}

// Marks that were not loaded are not saved, so the stored counts survive a session without a
// login. Call it before `Clear`, which drops the marks and the commissions they count.
void CommissionManager::PersistCommission() {
  if (newRiskCommission) SaveCommissionMark(kRiskMarkKey, *newRiskCommission, GetCanRiskCommissions());
  if (newCityCommission) SaveCommissionMark(kCityMarkKey, *newCityCommission, GetCanCityCommissions());
}

}  // namespace game
