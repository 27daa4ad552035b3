/*
 * Draws the bar at the top of the screen with its money, stock, rooms, mood and clock, and the
 * tips that open from them. Callers choose its layout through SetTopInfoStyle, and ShowStyle
 * switches the parts on or off to match. A figure remembers the value it was last given, and
 * ShowGains compares it with the player's data, so that what changed is what moves. OnUpdate
 * drives what needs time: the corners, the time of day and the reward banner, whose steps wait in
 * action_list_ and run one after another.
 */
#include "game/castle/main_screen/ui_player_info.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/windows/city/ui_city_info.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/risker/windows/recruit/ui_summon.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/tips/uui_simple_item_info.h"

namespace game {
namespace {

constexpr float kBarSlideSeconds = 0.4f, kWealthSlideFrom = 60, kBaseInfoSlideFrom = 100;
constexpr float kCountUpSeconds = 1 / 1.2f;
constexpr int64_t kContentFrom = 40, kHappyFrom = 70;
constexpr Vec2 kFlyTargetOffset{20, 25};
constexpr float kBannerFromX = 100, kBannerInSeconds = 0.4f, kBannerStaySeconds = 2, kBannerBackX = -70;
constexpr float kBannerBackSeconds = 0.3f, kBannerOutX = 150, kBannerOutSeconds = 1;
constexpr float kStockCountPerSecond = 6;

Tween DropIn(UiRect& rect, float from_y) {
  // From makes from_y the start and the present position the end, so the rect must be at rest when
  // this is called; one caught in the middle of a slide would settle in the wrong place.
  return TweenAnchoredPosition(rect, Axis::kY, from_y, kBarSlideSeconds).From().SetEase(Ease::kOutBack);
}

// From the room tip that says there is no room for another adventurer; a summons goes back to the harp first.
void OpenBuildMenu() {
  if (const Ref<UISummon> summon = UUIManager::S().GetUIWindow<UISummon>()) summon->BackToMain();
  UIBuilding::Open();
}

}  // namespace

REGISTER_WINDOW(UIPlayerInfo);

// Returns the style in force before, so that a caller can put it back later; None also comes back
// when there is no bar. The style is set before the bar is shown, so that it does not open in the
// old layout. An order of 0 or less leaves the stacking as it is.
TopInfoStyle UITools::SetTopInfoStyle(TopInfoStyle style, int order) {
  const Ref<UIPlayerInfo> bar = UUIManager::S().TryToCreateWindow<UIPlayerInfo>();
  if (!bar) return TopInfoStyle::None;
  const TopInfoStyle previous = bar->CurStyle();
  bar->ShowStyle(style);
  if (!bar->IsVisable()) bar->ShowTopInfo();
  if (order > 0) bar->ForceSetOrder(order);
  return previous;
}

void UIPlayerInfo::InitModel() {
  CanDestoryWhenHidden = false;
  root_panel_->SetActive(false);
  // The resting places are noted before anything moves the panels. ShowRewardBanner measures its
  // slide from the first.
  old_reward_pos_ = reward_effect_->AnchoredPosition();
  city_tip_home_ = city_tip_panel_->AnchoredPosition();
  OnClick(open_base_tip_, [this] { base_tip_->SetActive(true); });
  OnClick(open_city_tip_, [this] { ShowCityInfoTip(true); });
  OnClick(close_city_tip_, [this] { ShowCityInfoTip(false); });
  OnClick(open_weather_tip_, [this] {
    weather_tip_->SetActive(true);
    InitDayTimeTips();
    SetWeatherInfo();
    UpdateTimeOfDay();
  });
  OnClick(internship_button_, [this] { internship_tip_->SetActive(true); });
  OnClick(close_internship_tip_, [this] { internship_tip_->SetActive(false); });
  OnClick(rename_, [] { UUITipDrawer::S().ShowNotifyWord("UI_Castle_Tips_NotOpen"); });
  SetWord(FindChild<Text>("TxtRename"), "UI_Castle_Rename");
  // The city's tip leads on to the whole report of the city.
  OnClick(city_report_, [this] {
    ShowCityInfoTip(false);
    if (const Ref<UICityInfo> report = UUIManager::S().TryToCreateWindow<UICityInfo>()) {
      report->ShowAsDialog(/*auto_close=*/true);
    }
  });
  SetWord(FindChild<Text>("TxtCityReport"), "UI_CITY_INFO_TITLE");
  OnClick(elf_rooms_, [this] { ShowRoomTip(proto::RT_Sprite); });
  OnClick(rooms_, [this] { ShowRoomTip(proto::RT_Human); });
  OnClick(go_build_, [] { OpenBuildMenu(); });
  SetWord(FindChild<Text>("BtnPeopleTipsName_jl"), "UI_CITY_INFO_ROOM_JL");
  SetWord(room_tip_name_, "UI_CITY_INFO_ROOM_RL");
  // Human players get the human rooms first in the row; for others the order of the layout stands.
  if (UAppliaction::S().MyRaceType == proto::RT_Human) rooms_->GetNode().SetSiblingIndex(0);
  OnClick(store_->Get<Button>(), [] { UUIManager::S().TryToCreateWindow<UIWarehouse>()->ShowAsNavigationWindow(); });
  OnClick(multi_reward_, [this] {
    reward_tip_->SetActive(true);
    SetWord(reward_now_, "UI_RewardTip_Num", CommissionManager::S().MultiRewardCount(),
            Constants()->Daily_Reward_Times);
    // Opening the tip uses up the day's reminder, so the dot goes with it. OnShow asks the same
    // tools whether to show it again.
    UIRedFlagTools::SetDayFirstDRCF();
    reward_dot_->SetActive(false);
  });
  SetWord(FindChild<Text>("RewardTitle"), "UI_RewardTip_Title");
  SetWord(FindChild<Text>("RewardDesc"), "UI_RewardTip_Des");
  SetWord(exp_title_, "UI_CASTLE_EXP");
  SetWord(FindChild<Text>("TextNextLvCanBuild"), "UI_CASTLE_NEXT_UNLOCK_BUILDING");
  SetWord(FindChild<Text>("TextUnLockAllBuilding"), "UI_CASTLE_NO_UNLOCK_BUILDING");
  SetWord(FindChild<Text>("FullText"), "UI_Storage_Full_Tf");
  OnClickOverUI = [this](bool, Ref<Node> pressed) { HideTipsOnPress(pressed); };
  RefreshLevelAndExp();
}

void UIPlayerInfo::HideTipsOnPress(Ref<Node> pressed) {
  if (!IsVisable()) return;
  // A press on the base tip itself leaves it open. The room tip outlasts a press on its build
  // button, which would otherwise be hidden before the click could open the menu.
  if (pressed != base_tip_) base_tip_->SetActive(false);
  weather_tip_->SetActive(false);
  reward_tip_->SetActive(false);
  elf_room_tip_->SetActive(false);
  if (!pressed || pressed != go_build_->GetNode()) room_tip_->SetActive(false);
  for (CurrencyRow& row : currencies_) row.tips->SetActive(false);
}

// The bar's tips close on any press, the apprentice's and the city's on their own buttons; the back key closes
// whichever is open.
bool UIPlayerInfo::CloseOpenTip() {
  // The tip of an icon in the city's tip goes first.
  if (!Root()->GetAllInTree<UUISimpleItemInfo>(Search::kActive).empty()) return UUIAutoGenWindow::CloseOpenTip();
  std::vector<Ref<Node>> tips = {base_tip_, weather_tip_,    reward_tip_, elf_room_tip_,
                                 room_tip_, internship_tip_, city_tip_};
  for (CurrencyRow& row : currencies_) tips.push_back(row.tips);
  // With no tip open the base class decides what the back key does; true tells the caller that the
  // key was used here. HideTipsOnPress leaves the internship and city tips alone, so they are
  // closed separately below.
  if (std::ranges::none_of(tips, [](const Ref<Node>& tip) { return tip && tip->IsActive(); })) {
    return UUIAutoGenWindow::CloseOpenTip();
  }
  HideTipsOnPress(nullptr);
  internship_tip_->SetActive(false);
  if (city_tip_->IsActive()) ShowCityInfoTip(false);
  return true;
}

void UIPlayerInfo::CurrencyRow::OnCreate() {
  OnClick(show_tips, [this] {
    // Looked up at the tap, not when the row is made, because the row's item_id changes with the
    // bar's style.
    const Ptr<const row::Item> item = FindRow<row::Item>(item_id);
    if (!item) return;
    SetWord(tips_name, item->Name);
    SetWord(tips_desc, item->Desc);
    tips->SetActive(true);
  });
  // Buying gold and diamonds is not open in this build; the button says so rather than doing nothing.
  OnClick(add, [] { UUITipDrawer::S().ShowNotifyWord("Condition_NotOpen"); });
}

void UIPlayerInfo::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Once, however often the bar is shown.
  TODManager::S().RemoveDaySubCallFunction(*this);
  TODManager::S().AddDaySubCallFunction(*this, [this](proto::DaySubType stage) { RefTimeOfDay(stage); });
  TODManager::S().RemoveWeatherChangeCallback(*this);
  TODManager::S().AddWeatherChangeCallback(*this, [this](WeatherSystem::WeatherType kind) { OnWeatherChanged(kind); });
  OnUpdateUIData();
  // Set before ShowCorners, which reads it.
  in_castle_ = bool(UAppliaction::Get<CastleGate>());
  ShowCorners();
  clock_->SetText(TODManager::S().TimeOfDay());
  InitDayTimeTips();
  internship_->SetActive(PlayerDataManager::S().CityExp() <= 0);
  // OnUpdateUIData may just have started counts for what changed while the bar was hidden. With
  // their flags false, these calls stop them and show the final numbers at once.
  RefreshProperties(false, false, false);
  RefreshProsperity(false, false);
  RefreshReputation(false, false);
  RefreshWarehouse(false, false);
  if (multi_reward_->IsInteractable()) {
    reward_dot_->SetActive(UIRedFlagTools::GetDayFirstDRCF());
    UpdateRewardNum();
  }
}

void UIPlayerInfo::OnHide() {
  // The callbacks capture this bar, so they are taken back while it is hidden; OnShow registers
  // them anew.
  TODManager::S().RemoveDaySubCallFunction(*this);
  TODManager::S().RemoveWeatherChangeCallback(*this);
  UUIAutoGenWindow::OnHide();
}

void UIPlayerInfo::GiveWayTo(UUIWindow& window, bool gives_way) {
  // Removing the window before adding it keeps it in the list at most once, so a single call with
  // false releases it, however often it asked.
  std::erase_if(given_way_to_, [&](const Ref<UUIWindow>& other) { return !other || other == &window; });
  if (gives_way) given_way_to_.emplace_back(window);
  ShowCorners();
}

void UIPlayerInfo::ShowCorners() {
  // A window that closed or was hidden without calling GiveWayTo again is dropped here, so the
  // corners do not stay hidden on its account. For that reason OnUpdate keeps calling this while
  // the list is not empty.
  std::erase_if(given_way_to_, [](const Ref<UUIWindow>& window) { return !window || !window->IsVisable(); });
  const bool gives_way = !given_way_to_.empty();
  day_time_->SetActive(in_castle_ && !gives_way);
  player_block_->SetActive(style_ != TopInfoStyle::Visit && !gives_way);
}

void UIPlayerInfo::OnUpdate() {
  // The bar stays up from one map to the next, and the day goes round only in the castle.
  const bool in_castle = bool(UAppliaction::Get<CastleGate>());
  // Compares with the last frame and stores the new answer in one step, so the clock is reset only
  // in the frame where the castle is entered or left.
  if (in_castle != std::exchange(in_castle_, in_castle)) {
    clock_->SetText(TODManager::S().TimeOfDay());
    ShowCorners();
  } else if (!given_way_to_.empty()) {
    ShowCorners();
  }
  if (in_castle_) UpdateTimeOfDay();
  KeepTheBannerOffPages();
  if (action_list_.empty()) return;
  // Only the first entry counts down, so a delay runs from the moment the entry before it fired,
  // and at most one fires in a frame.
  ActiveNode& head = action_list_.front();
  head.time -= Time::Delta();
  if (head.time >= 0) return;
  // The callback is moved out and its entry removed before the call, since the callback may change
  // the queue while head refers into it.
  const std::function<void()> action = std::move(head.callBack);
  action_list_.pop_front();
  if (action) action();
}

void UIPlayerInfo::OnUpdateUIData() {
  SetWord(FindChild<Text>("InternshipName"), "UI_PlayerInfo_Inernship_Name");
  SetWord(FindChild<Text>("InternshipTipName"), "UI_PlayerInfo_Inernship_Name");
  RefreshRooms();
  const PlayerDataManager& player = PlayerDataManager::S();
  if (role_level_ != player.RoleLevel() || role_exp_ != player.CityExp()) {
    RefreshCityExpLabel();
    SetCityName();
    role_level_ = player.RoleLevel();
    role_exp_ = player.CityExp();
  }
  RefTimeOfDay(TODManager::S().GetDSType());
  RefreshSatisfaction();
  ShowGains();
}

void UIPlayerInfo::ShowGains() {
  const PlayerDataManager& player = PlayerDataManager::S();
  // ShowFigure stores the value it is given, so a second call without a change in the data leaves
  // the figures still.
  for (CurrencyRow& row : currencies_) {
    if (row.amount.value != player.GetItemNumByType(row.item_id)) ShowCurrency(row, row.item_id, true, true);
  }
  if (reputation_.value != player.GetItemNumByType(Constants()->ItemID_Reputation)) RefreshReputation(true, true);
  if (prosperity_.value != player.GetPropertyNumber(proto::Prosperity)) RefreshProsperity(true, true);
  if (stock_.value != player.GetCountByBarnType(proto::BT_MAIN)) RefreshWarehouse(true, true);
  // Passes the gain as well as the total: from 120 to 150 that is 30 and 150.
  if (city_exp_ != player.CityExp()) UpdateExp(player.CityExp() - city_exp_, player.CityExp(), true);
}

void UIPlayerInfo::OnUpdateLanaguage() {
  // A tip has a label for the name and one for the description, found by adding Desc:
  // TextTipReputation and TextTipReputationDesc. An item missing from the tables leaves both texts
  // as they were.
  const auto explain = [this](const std::string& label, int32_t item_id) {
    const Ptr<const row::Item> item = FindRow<row::Item>(item_id);
    if (!item) return;
    SetWord(FindChild<Text>(label), item->Name);
    SetWord(FindChild<Text>(label + "Desc"), item->Desc);
  };
  explain("TextTipReputation", Constants()->ItemID_Reputation);
  explain("TextTipProsperous", Constants()->ItemID_Prosperity);
  explain("TextTipSatisfaction", Constants()->HAPPONESSID);
  SetWord(FindChild<Text>("TextInternshipTip"), "UI_uiadd_str8");
  OnUpdateUIData();
  SetWeatherInfo();
}

UIPlayerInfo& UIPlayerInfo::ShowStyle(TopInfoStyle style) {
  using enum TopInfoStyle;
  if (style == style_) return *this;
  style_ = style;
  // Brings the old slide to its end, so that DropIn finds the rects at rest.
  slide_.Complete();
  root_panel_->SetActive(style != None);
  ShowCorners();
  // None hides the root alone; the parts keep their state until the next style sets them.
  if (style == None) return *this;

  currencies_.Root()->SetActive(style != Visit);
  store_->SetActive(style == Storage || style == StorageAndBaseInfo || style == Harp);
  ActiveSelfObject(rooms_, style == HC || style == Harp);
  ActiveSelfObject(elf_rooms_, false);
  ActiveSelfObject(base_info_, style == StorageAndBaseInfo || style == Visit);
  if (style == Visit) return *this;

  // The first currency depends on style_, so the rows are filled again now that it has changed.
  RefreshProperties(false, false, false);
  Sequence slide(*this);
  slide.Append(DropIn(*wealth_, kWealthSlideFrom));
  // Join makes the base info drop together with the wealth, not after it.
  if (style == StorageAndBaseInfo) slide.Join(DropIn(*base_info_, kBaseInfoSlideFrom));
  slide_ = slide;
  return *this;
}

void UIPlayerInfo::RefreshProperties(bool coin_changed, bool diamond_changed, bool animate) {
  const bool is_harp = style_ == TopInfoStyle::Harp;
  currencies_.SetCount(2);
  // In the Harp style the first row holds another item than coins, so a change in coins must not
  // shake it.
  ShowCurrency(currencies_[0], is_harp ? Constants()->HARPWIREID : Constants()->COINID, coin_changed && !is_harp,
               animate);
  ShowCurrency(currencies_[1], Constants()->DIAMONDID, diamond_changed, animate);
}

void UIPlayerInfo::ShowCurrency(CurrencyRow& row, int32_t item_id, bool shake, bool animate) {
  row.item_id = item_id;
  if (const auto item = FindRow<row::Item>(item_id)) row.amount.icon->SetSprite(ResourcesManager::S().LoadIcon(*item));
  ShowFigure(row.amount, PlayerDataManager::S().GetItemNumByType(item_id), shake, animate,
             [label = Ref<Text>(row.amount.label)](int64_t count) { label->SetText(ToNumberStr(count)); });
}

void UIPlayerInfo::RefreshReputation(bool shake, bool animate) {
  ShowFigure(reputation_, PlayerDataManager::S().GetItemNumByType(Constants()->ItemID_Reputation), shake, animate);
}

void UIPlayerInfo::RefreshProsperity(bool shake, bool animate) {
  ShowFigure(prosperity_, PlayerDataManager::S().GetPropertyNumber(proto::Prosperity), shake, animate);
}

void UIPlayerInfo::RefreshWarehouse(bool shake, bool animate) {
  const PlayerDataManager& player = PlayerDataManager::S();
  if (!player.RoleInfo()) return;
  const int32_t count = player.GetCountByBarnType(proto::BT_MAIN), room = player.RoleInfo()->package_max_size();
  // Full begins at equality: 50 of 50 shows the mark, and so does 53 of 50. Without role info
  // there is no capacity to compare with, and the figure is left as it was.
  full_->SetActive(count >= room);
  ShowFigure(stock_, count, shake, animate,
             [this, room](int64_t shown) { stock_.label->SetText(fmt::format("{}/{}", shown, room)); });
}

void UIPlayerInfo::ShowFigure(Figure& figure, int64_t value, bool shake, bool animate, ShowNumber show) {
  if (!show) show = [label = Ref<Text>(figure.label)](int64_t number) { label->SetText(std::to_string(number)); };
  // The new value is stored at once, even while the label still counts towards it. With both flags
  // set, 100 to 150 starts the label at 100 and reaches 150 in about 0.83 seconds, while 150 to
  // 100 shakes the icon but shows 100 straight away. If 170 comes in the middle of the count to
  // 150, the label goes on from 150.
  const int64_t old_value = std::exchange(figure.value, value);
  const bool counts_up = shake && animate && value > old_value;
  // An older count still running would write over the new number.
  figure.count_up.Kill();
  show(counts_up ? old_value : value);
  if (shake) ShakeImg(figure.icon->GetNode());
  if (counts_up) {
    figure.count_up = TweenNumber(*figure.label, old_value, value, kCountUpSeconds, show).SetEase(Ease::kLinear);
  }
}

void UIPlayerInfo::ShakeImg(Node& icon) {
  if (IsIntership()) return;
  // Stretches the icon to 1.2 of its height, squeezes it to 0.8 and ends at 1, in 0.6 seconds with
  // the pauses.
  Sequence(icon)
      .Append(TweenScale(icon, Axis::kY, 1.2f, 0.2f))
      .AppendInterval(0.1f)
      .Append(TweenScale(icon, Axis::kY, 0.8f, 0.1f))
      .AppendInterval(0.1f)
      .Append(TweenScale(icon, Axis::kY, 1, 0.1f));
}

void UIPlayerInfo::RefreshSatisfaction() {
  const RiskerList riskers = PlayerDataManager::S().AllRisker();
  int64_t sum = 0;
  for (const auto& risker : riskers) sum += risker->Item(proto::RiskerSatisfaction);
  // With nobody in the city the average is 0 instead of a division by zero, which also picks the
  // lowest face. The fraction is dropped: 70, 70 and 69 add up to 209, so the average is 69 and
  // just misses the happy face.
  const int64_t average = riskers.empty() ? 0 : sum / std::ssize(riskers);
  satisfaction_->SetText(fmt::format("{}%", average));
  const std::string_view face = average >= kHappyFrom ? "😄" : average >= kContentFrom ? "🙂" : "🙁";
  mood_->LoadSprite(face);
  tip_mood_->LoadSprite(face);
}

void UIPlayerInfo::RefreshRooms() {
  const PlayerDataManager& player = PlayerDataManager::S();
  room_count_->SetText(
      fmt::format("{}/{}", player.GetRiskerCountByRace(proto::RT_Human), player.GetRoomCountByRace(proto::RT_Human)));
  SetWord(room_label_, "UI_Room_Capacity");
  elf_room_count_->SetText(
      fmt::format("{}/{}", player.GetRiskerCountByRace(proto::RT_Sprite), player.GetRoomCountByRace(proto::RT_Sprite)));
}

void UIPlayerInfo::ShowRoomTip(proto::RaceType race) {
  const PlayerDataManager& player = PlayerDataManager::S();
  const int32_t people = player.GetRiskerCountByRace(race), rooms = player.GetRoomCountByRace(race);
  if (race == proto::RT_Sprite) {
    // The number is that of free places: 3 people and room for 5 give 2. The elf tip has no other
    // content, so the rest of the method is for the human one.
    SetWord(elf_room_tip_desc_, UAppliaction::CountKey("UI_Harp_People", rooms - people), rooms - people);
    return elf_room_tip_->SetActive(true);
  }
  SetWord(room_tip_desc_, UAppliaction::CountKey("UI_Harp_People", rooms - people), rooms - people);
  room_tip_->SetActive(true);
  // Chooses between the two bodies of the tip. With 5 people in 5 rooms the text set above stays
  // and the way to the building menu appears; with 4 in 5, the last two lines put the counts of
  // people and rooms in the name and description.
  const bool is_full = rooms <= people;
  people_content_->SetActive(!is_full);
  go_create_->SetActive(is_full);
  if (is_full) {
    SetWord(FindChild<Text>("goCreateTF1"), "UI_room_have_space_limit2");
    SetWord(FindChild<Text>("goCreateTF2"), "UI_room_have_space_limit3");
    SetWord(FindChild<Text>("goBtnText"), "UI_room_have_space_goCreate");
    return;
  }
  SetWord(room_tip_name_, UAppliaction::CountKey("UI_room_have_space", people), people);
  SetWord(room_tip_desc_, UAppliaction::CountKey("UI_room_have_space_limit", rooms), rooms);
}

void UIPlayerInfo::UpdateRewardNum() {
  reward_num_->SetText(UAppliaction::S().Item(
      fmt::format("{}/{}", CommissionManager::S().MultiRewardCount(), Constants()->Daily_Reward_Times)));
}

// Only raises a flag, which KeepTheBannerOffPages acts on in a later update. Several calls before
// the banner shows make one banner.
void UIPlayerInfo::UpdateRewardEffect() { reward_effect_due_ = true; }

// The banner passes over the castle alone: over an open window it would stand on the window's close button, as it
// stands at the height of the windows' top corners. One that comes while a window is open waits until it closes, and
// one that a window opens over leaves at once.
void UIPlayerInfo::KeepTheBannerOffPages() {
  const bool is_shown = reward_effect_->GetNode().IsActive();
  // Spares the look at the open pages while no banner is shown or due.
  if (!reward_effect_due_ && !is_shown) return;
  const bool over_a_page = !UUIManager::S().OpenPagesControlBoxes().empty();
  if (is_shown && over_a_page) {
    // The waiting steps must go too, or they would light the glow again and move a hidden banner.
    // A banner cut short does not come back when the window closes, unless another was asked for
    // in the meantime.
    action_list_.clear();
    KillTweens(*reward_effect_);
    reward_effect_glow_->SetActive(false);
    reward_effect_->GetNode().SetActive(false);
  } else if (reward_effect_due_ && !over_a_page && !is_shown) {
    reward_effect_due_ = false;
    ShowRewardBanner();
  }
}

void UIPlayerInfo::ShowRewardBanner() {
  RebuildLayoutNow(reward_effect_->GetNode());
  // A finished run leaves the banner off to the side at kBannerOutX, so it is put back before the
  // slide in, which ends where the banner stands.
  reward_effect_->SetAnchoredPosition(old_reward_pos_);
  SetWord(reward_effect_text_, "UI_RewardTip_Effect", CommissionManager::S().MultiRewardCount(),
          Constants()->Daily_Reward_Times);
  reward_effect_->GetNode().SetActive(true);
  TweenAnchoredPosition(*reward_effect_, Axis::kX, old_reward_pos_.x + kBannerFromX, kBannerInSeconds)
      .From()
      .SetEase(Ease::kOutBack);
  // A step's delay is the length of the movement or pause before it. Counted from the start, the
  // glow comes after 0.4 seconds, the move back after 2.4, the move out after 2.7, and the banner
  // is hidden after 3.7.
  action_list_.push_back({kBannerInSeconds, [this] { reward_effect_glow_->SetActive(true); }});
  action_list_.push_back({kBannerStaySeconds, [this] {
                            TweenAnchoredPosition(*reward_effect_, Axis::kX, kBannerBackX, kBannerBackSeconds);
                          }});
  action_list_.push_back(
      {kBannerBackSeconds, [this] {
         TweenAnchoredPosition(*reward_effect_, Axis::kX, kBannerOutX, kBannerOutSeconds).SetEase(Ease::kOutBack);
       }});
  action_list_.push_back({kBannerOutSeconds, [this] {
                            reward_effect_glow_->SetActive(false);
                            reward_effect_->GetNode().SetActive(false);
                          }});
}

void UIPlayerInfo::StartIncNumAnim(int32_t delta) {
  ShakeImg(stock_.icon->GetNode());
  // An earlier count would go on writing to the same label in turn with the new one.
  stock_count_.Stop();
  stock_count_ = StartCoroutine(*this, CountStockUp(delta));
}

Coroutine UIPlayerInfo::CountStockUp(int32_t delta) {
  const PlayerDataManager& player = PlayerDataManager::S();
  const int32_t room = player.RoleInfo() ? player.RoleInfo()->package_max_size() : 0;
  const int32_t target = player.GetCountByBarnType(proto::BT_MAIN);
  // Works back from the stock that the data already holds: with 30 in store and a delta of 12, the
  // label runs from 18 to 30 in two seconds. The min keeps the last step from passing the target.
  for (float shown = static_cast<float>(target - delta); shown <= static_cast<float>(target);) {
    shown += kStockCountPerSecond * Time::Delta();
    stock_.label->SetText(fmt::format("{}/{}", std::min(ToInt(shown), target), room));
    co_await NextFrame();
  }
}

Vec2 UIPlayerInfo::GetImgScreenPoint(int32_t item_id) const {
  const auto point_of = [](const UiComponent& icon) { return icon.Rect().LocalToScreen(Vec2(0)); };
  if (item_id == Constants()->ItemID_CityExp) return point_of(*open_city_tip_);
  if (item_id == Constants()->ItemID_Prosperity) return point_of(*prosperity_.icon) + kFlyTargetOffset;
  if (item_id == Constants()->ItemID_Reputation) return point_of(*reputation_.icon) + kFlyTargetOffset;
  // The rows are searched by what they show at the moment. Coins have no row in the Harp style and
  // then lead to the stock icon, as does an item without a figure of its own.
  for (const CurrencyRow& row : currencies_) {
    if (row.item_id == item_id) return point_of(*row.amount.icon) + kFlyTargetOffset;
  }
  return point_of(*stock_.icon);
}

Ref<EltCollectGoldEff> UIPlayerInfo::InitCollectGoldEff(Ref<Node> target, bool use_main_camera) {
  const Ref<UiRect> window = Rect();
  if (!target || !window || !gold_move_) return nullptr;
  const Ref<Node> coins = gold_move_->Clone(&window->GetNode());
  coins->SetLocalRotation(Quat(1, 0, 0, 0));
  Vec2 point(0);
  const Ref<Camera> camera = use_main_camera ? Camera::Main() : UUIManager::S().UICamera();
  if (camera) point = Vec2(camera->WorldToViewport(target->Position()));
  const Vec2 size = window->Size();
  // The viewport runs from 0 to 1, while the position is taken from the window's centre: in a
  // window of 1000 by 600, the point (0.75, 0.5) becomes (250, 0). Without a camera the point
  // stays 0, which is the lower left corner.
  if (const Ref<UiRect> place = coins->Get<UiRect>()) place->SetAnchoredPosition(point * size - size / 2.f);
  const Ref<EltCollectGoldEff> effect = coins->Get<EltCollectGoldEff>();
  // A clone without the effect is destroyed, so that a null result leaves no stray node under the
  // window.
  if (!effect) {
    coins->Destroy();
    return nullptr;
  }
  // The end point is set before the clone is switched on, so the effect has it from the start.
  // When no row shows coins, the clone keeps the end point it came with.
  for (const CurrencyRow& row : currencies_) {
    if (row.item_id == Constants()->COINID) effect->EndPosObj = &row.amount.icon->GetNode();
  }
  coins->SetActive(true);
  return effect;
}

}  // namespace game
