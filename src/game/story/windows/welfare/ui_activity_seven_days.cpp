/*
 * Fills a list of login rewards from the day records in the player store, and opens a follow-up
 * notice on closing. RefreshList hands each record to DayRow::InitData, which looks up the day's
 * config row, draws its rewards and lets SetBtnState choose the button. A claim goes to the
 * server, and its reply updates the store first and then the row. The countdowns and the click
 * handler set while the window is open are dropped in OnHide.
 */
#include "game/story/windows/welfare/ui_activity_seven_days.h"

#include "engine/base/text.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// The kind also decides how the reward's parameter is read: "id|count" for items and buildings, a
// bare id for adventurers.
enum RewardKind : int32_t { kItemReward = 1, kBuildingReward = 2, kRiskerReward = 3 };
constexpr int32_t kClaimable = 1, kClaimed = 2;
// Adventurer qualities run the other way from those of items.
constexpr int32_t kRiskerQualityFlip = 4;
constexpr Vec2 kTipOffset{0, 15};
// The adventurer of a day stands in its cell from the chest up, its head whole.
constexpr Vec3 kPortraitFeet{0, -85, 0};
constexpr float kPortraitScale = 80;
constexpr int32_t kLowestQuality = 1, kHighestQuality = 3;

// The frame has three steps; an adventurer above the third, whose flipped quality falls below the first, shows the
// nearest.
int32_t ShownQuality(int32_t quality) { return std::clamp(quality, kLowestQuality, kHighestQuality); }

// The two numbers of "first|second"; none for a malformed parameter, which then draws nothing.
std::optional<std::pair<int32_t, std::string>> PairOf(const std::string& param) {
  // "205|3" gives 205 and "3", while "205" and "205|3|1" give none. The second part stays text and
  // is not checked for being a number.
  const std::vector<std::string_view> parts = Split(param, '|');
  if (parts.size() != 2) return std::nullopt;
  const auto first = ParseNumber<int32_t>(parts[0]);
  if (!first) return std::nullopt;
  return std::pair{*first, std::string(parts[1])};
}

}  // namespace

REGISTER_WINDOW(UIActivitySevenDays);
REGISTER_WINDOW(UIActivitySevenDaysTomorrow);

void UIActivitySevenDays::InitModel() {
  SetWord(left_text_, "UI_Active_sevenDay_str4");
  OnClick(close_, [this] { HideWindow(); });
}

void UIActivitySevenDays::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::Storage, kKeepOrder);
  ActiveSelfObject(back_, false);
  RefreshList();
  // A click that lands outside the UI closes an open item tip.
  OnClickOverUI = [](bool over_ui, Ref<Node>) {
    if (!over_ui) UUISimpleItemInfo::Hide();
  };
  OpenPanelAnim(panel_);
}

void UIActivitySevenDays::OnHide() {
  PlayerDataManager& store = PlayerDataManager::S();
  if (store.GetShowTomorrowBoo()) {
    if (const auto notice = UUIManager::S().TryToCreateWindow<UIActivitySevenDaysTomorrow>()) {
      notice->ShowAsNavigationWindow();
    }
    // Cleared whether or not the notice window could be created.
    store.getFirstDayReward = false;
  }
  OnClickOverUI = nullptr;
  // A row that waits for its day ticks each second, so its coroutine is stopped with the window.
  // OnShow starts it again through RefreshList.
  for (DayRow& row : days_) row.countdown.Stop();
  UUIAutoGenWindow::OnHide();
}

void UIActivitySevenDays::RefreshList() {
  days_.Show(PlayerDataManager::S().sevenDayActiveList, [this](DayRow& row, const proto::SevenLoginWelfare& day) {
    // ShowTips hangs its tips on the window's root, so a row needs this before it can be tapped.
    row.mainView = this;
    row.InitData(day);
  });
}

void UIActivitySevenDays::DayRow::OnCreate() {
  for (int i = 0; i < std::ssize(places); ++i) {
    RewardPlace& place = places[i];
    // The nodes are numbered from 1 and the array from 0: places[0] holds reward1, rewardIcon1 and
    // so on.
    const int number = i + 1;
    place.area = FindChild<Node>(fmt::format("reward{}", number));
    place.icon = FindChild<Image>(fmt::format("rewardIcon{}", number));
    place.count = FindChild<Text>(fmt::format("rewardNum{}", number));
    place.photo = FindChild<Node>(fmt::format("photo{}", number));
    place.clip = place.photo->Get<ClipMask>();
    place.quality = FindChild<Image>(fmt::format("Quality{}", number));
    place.click = FindChild<Button>(fmt::format("clickIcon{}", number));
    OnClick(place.click, [this, i] { ShowTips(i); });
  }
  OnClick(ling, [this] {
    AudioMgr::S().PlaySound(SoundID::UITRIBE_Reward);
    LingBtnClick();
  });
}

void UIActivitySevenDays::DayRow::InitData(const proto::SevenLoginWelfare& data) {
  // The row keeps its own copy, which CountDown and LingBtnClick read long after this call.
  _data = data;
  SetWord(day, "UI_Active_sevenDay_str1", data.day());
  _config = FindRow<row::ActivitySevenSighIn>(data.day());
  for (int i = 0; i < std::ssize(places); ++i) {
    // A day without a config row, or with fewer rewards than places, gets type 0 here, and the
    // unused places are hidden.
    const int32_t type = _config ? _config->RewardType.Or(i, 0) : 0;
    ActiveSelfObject(places[i].area, type >= 1);
    if (type >= 1) SetOneReward(places[i], type, _config->RewardParam.Or(i, std::string()));
  }
  SetBtnState();
}

void UIActivitySevenDays::DayRow::SetOneReward(RewardPlace& place, int32_t type, const std::string& param) {
  // The place may still hold the model of an earlier fill; without this, models would pile up
  // under the photo node.
  if (place.avatar) {
    place.avatar->Destroy();
    place.avatar = nullptr;
  }
  ActiveSelfObject(place.photo, type == kRiskerReward);
  ActiveSelfObject(place.icon, type != kRiskerReward);
  ActiveSelfObject(place.quality, type != kBuildingReward);
  // Hidden until a count is known, so the early returns below leave no number from an earlier
  // fill.
  ActiveSelfObject(place.count, false);
  if (type == kRiskerReward) {
    // A parameter that is not a number is looked up as id 0.
    const auto base = FindRow<row::PeopleBaseGenerate>(ParseNumber<int32_t>(param).value_or(0));
    if (!base) return;
    place.avatar = AvatarManager::S().GUIModelByLooksGroup(base->Exterior, place.photo, "UI");
    if (place.avatar) {
      place.avatar->SetLocalPosition(kPortraitFeet);
      place.avatar->SetLocalRotation(FromEuler(Vec3(0, 180, 0)));
      place.avatar->SetLocalScale(Vec3(kPortraitScale));
    }
    if (place.clip) place.clip->Rect().MarkOrderStale();
    // Quality 1 becomes 4 - 1 = 3 and quality 3 becomes 1; quality 4 gives 0, which ShownQuality
    // raises to 1.
    UITools::SetImgQuality(place.quality, ShownQuality(kRiskerQualityFlip - base->Quality), false, true);
    return;
  }
  const auto pair = PairOf(param);
  if (!pair) return;
  const auto& [id, count] = *pair;
  if (type == kBuildingReward) {
    // The id names a level of a building, and the building's own row is reached through it.
    const auto level = FindRow<row::BuildingLevel>(id);
    const auto building = level ? FindRow<row::BuildingData>(level->BuidlingID) : nullptr;
    if (!building) return;
    place.icon->SetSprite(ResourcesManager::S().LoadBuildIcon(*building));
  } else {
    const auto item = FindRow<row::Item>(id);
    if (!item) return;
    place.icon->SetSprite(ResourcesManager::S().LoadItemIcon(item->IconRes));
    UITools::SetImgQuality(place.quality, ShownQuality(item->Quality), false, true);
  }
  SetText(place.count, count);
  // A single piece shows no number. The test compares text, so only exactly "1" hides it.
  ActiveSelfObject(place.count, count != "1");
}

// Hides every button first, then shows those of one case. If the current day is 3, day 4 has a
// difference of 1 and gets the countdown, day 6 has 3 and names that number, and days 1 to 3 go by
// the server's state. A state that is neither claimable nor claimed leaves everything hidden.
void UIActivitySevenDays::DayRow::SetBtnState() {
  ActiveSelfObject(ling, false);
  ActiveSelfObject(keling, false);
  ActiveSelfObject(yilingqu, false);
  ActiveSelfObject(last_time, false);
  SetGrayState(keling, false);
  // A refresh can come while an earlier countdown still runs; two of them would write to the same
  // text.
  countdown.Stop();
  const int64_t diff = int64_t{_data.day()} - PlayerDataManager::S().sevenDayCurDay;
  if (diff == 1) {
    ActiveSelfObject(keling, true);
    SetGrayState(keling, true);
    SetWord(keling_text, "UI_Active_sevenDay_str3");
    ActiveSelfObject(last_time, true);
    countdown = StartCoroutine(*this, CountDown());
  } else if (diff >= 2) {
    ActiveSelfObject(keling, true);
    SetGrayState(keling, true);
    SetWord(keling_text, "UI_Active_sevenDay_str2", diff);
  } else if (_data.welfare_state() == kClaimable) {
    ActiveSelfObject(ling, true);
    SetWord(ling_text, "UI_Vidoz_UnlockedBtnGet");
  } else if (_data.welfare_state() == kClaimed) {
    ActiveSelfObject(yilingqu, true);
    SetWord(yilingqu_text, "UI_Vidoz_TreasureBtnGot");
  }
}

Coroutine UIActivitySevenDays::DayRow::CountDown() {
  for (;;) {
    // The field holds a point in server time, so the time left is worked out anew on each pass and
    // late ticks do not add up. A time 90000 ms ahead leaves 90 seconds. The loop ends once the
    // difference is negative, and then only the timer is hidden; the button waits for the next
    // SetBtnState.
    const TimeSpan left = TimeSpan::FromMilliseconds(static_cast<double>(_data.login_mill_second_can_receive())) -
                          TimerManager::S().ServerTick();
    if (left.TotalSeconds() < 0) break;
    SetText(time_text, ToTimeString(left));
    co_await Seconds(1);
  }
  ActiveSelfObject(last_time, false);
}

void UIActivitySevenDays::DayRow::LingBtnClick() {
  proto::C2S_GetSevenDayLoginWelfare request;
  request.set_day(_data.day());
  Call(request, [row = Ref(this)](const proto::S2C_GetSevenDayLoginWelfare& reply) {
    if (!IsOk(reply.result())) return;
    // The store takes the new state even when the row is gone, so the next RefreshList shows it.
    PlayerDataManager::S().UpdateSevenDayActiveList(reply.welfare());
    // By the time the reply comes, the row may have been destroyed or filled with another day,
    // whose state must not be overwritten.
    if (!row || row->_data.day() != reply.welfare().day()) return;
    row->_data.set_welfare_state(reply.welfare().welfare_state());
    row->SetBtnState();
  });
}

void UIActivitySevenDays::DayRow::ShowTips(int position) {
  if (!_config) return;
  // Reads the kind and parameter from the config again, with the same fallbacks as InitData, since
  // the row keeps no parsed form of its rewards.
  const int32_t type = _config->RewardType.Or(position, 0);
  const std::string param = _config->RewardParam.Or(position, std::string());
  const Ref<Image> icon = places[position].icon;
  const auto simple = [&] {
    return UUISimpleItemInfo::Builder().SetParent(mainView->Root()).SetPosition(icon, kTipOffset);
  };
  if (type == kBuildingReward) {
    const auto pair = PairOf(param);
    const auto level = pair ? FindRow<row::BuildingLevel>(pair->first) : nullptr;
    const auto building = level ? FindRow<row::BuildingData>(level->BuidlingID) : nullptr;
    if (!building) return;
    UUISimpleItemInfo::Show(
        icon,
        simple().SetTitle(UAppliaction::S().Item(building->Name)).SetDesc(UAppliaction::S().Item(building->Desc)));
  } else if (type == kItemReward) {
    const auto pair = PairOf(param);
    if (pair) UUISimpleItemInfo::Show(icon, simple().SetItemId(pair->first));
  } else if (type == kRiskerReward) {
    const int32_t base_id = ParseNumber<int32_t>(param).value_or(0);
    const auto base = FindRow<row::PeopleBaseGenerate>(base_id);
    // Searched by its base id field, as the reward names the base row and not the row that carries
    // the name ids.
    const auto people = FindRow<row::DefaultPeople>(
        [base_id](const row::DefaultPeople& each) { return each.PeopleBaseGenerateId == base_id; });
    if (!base || !people) return;
    // GetRiskerName takes a whole RiskerInfo, so a temporary one is filled with just the two name
    // ids.
    proto::RiskerInfo named;
    named.set_risker_first_name_id(people->FirstNameId);
    named.set_risker_last_name_id(people->LastNameId);
    // Over the window, like the item tips: a tip with no canvas of its own to stand on is never placed or seen.
    UUISimpleItemInfo::Builder()
        .SetParent(mainView->Root())
        .SetTitle(ConfigMgrHelp::GetRiskerName(named))
        .SetProfession(FindRow<row::PeopleProfession>(base->ProfessionID))
        .SetTarget(icon->Rect())
        .BuildEntrust();
  }
}

void UIActivitySevenDaysTomorrow::InitModel() {
  SetWord(know_text_, "UI_Active_sevenDay_str5");
  // The three buttons do the same: they hide the notice and claim nothing.
  for (const Ref<Button> button : {Ref<Button>(know_), Ref<Button>(close_), Ref<Button>(back_)}) {
    OnClick(button, [this] { HideWindow(); });
  }
}

void UIActivitySevenDaysTomorrow::OnShow() {
  UUIAutoGenWindow::OnShow();
  AudioMgr::S().PlaySound(SoundID::SIGN_PRESENT);
  OpenPanelAnim(panel_);
}

}  // namespace game
