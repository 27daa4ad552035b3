#include "game/castle/main_screen/ui_player_info.h"

#include "game/castle/gates/castle_gate.h"
#include "game/config/rows.h"
#include "game/config/tables/constant_rows.h"
#include "game/config/tables/item_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/time_of_day/tod_manager.h"

namespace game {
namespace {

constexpr float kBarSlideSeconds = 0.4f, kWealthSlideFrom = 60, kBaseInfoSlideFrom = 100;
constexpr float kCountUpSeconds = 1 / 1.2f;
constexpr int64_t kContentFrom = 40, kHappyFrom = 70;
constexpr Vec2 kFlyTargetOffset{20, 25};

Tween DropIn(UiRect& rect, float from_y) {
  return TweenAnchoredPosition(rect, Axis::kY, from_y, kBarSlideSeconds).From().SetEase(Ease::kOutBack);
}

}  // namespace

REGISTER_WINDOW(UIPlayerInfo);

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
  OnClick(open_base_tip_, [this] { base_tip_->SetActive(true); });
  OnClick(open_city_tip_, [this] { ShowCityInfoTip(true); });
  OnClick(close_city_tip_, [this] { ShowCityInfoTip(false); });
  OnClick(open_weather_tip_, [this] {
    weather_tip_->SetActive(true);
    SetWeatherInfo();
  });
  OnClickOverUI = [this](bool, Ref<Node>) {
    base_tip_->SetActive(false);
    weather_tip_->SetActive(false);
  };
}

void UIPlayerInfo::OnShow() {
  UUIAutoGenWindow::OnShow();
  RefreshLevelAndExp();
  RefreshProperties(false, false, false);
  RefreshProsperity(false, false);
  RefreshReputation(false, false);
  RefreshWarehouse(false, false);
  OnUpdateUIData();
}

void UIPlayerInfo::OnUpdate() {
  const bool is_in_castle = bool(UAppliaction::S().GetGate().As<CastleGate>());
  day_time_->SetActive(is_in_castle);
  if (is_in_castle) RefTimeOfDay(TODManager::S().GetDSType());
}

void UIPlayerInfo::OnUpdateUIData() {
  RefreshRooms();
  RefreshSatisfaction();
  SetCityName();
  ShowGains();
}

void UIPlayerInfo::ShowGains() {
  const PlayerDataManager& player = PlayerDataManager::S();
  for (CurrencyRow& row : currencies_) {
    if (row.amount.value != player.GetItemNumByType(row.item_id)) ShowCurrency(row, row.item_id, true, true);
  }
  if (reputation_.value != player.GetItemNumByType(Constants()->ItemID_Reputation)) RefreshReputation(true, true);
  if (prosperity_.value != player.GetPropertyNumber(proto::Prosperity)) RefreshProsperity(true, true);
  if (stock_.value != player.GetCountByBarnType(proto::BT_MAIN)) RefreshWarehouse(true, true);
  if (city_exp_ != player.CityExp()) UpdateExp(player.CityExp() - city_exp_, player.CityExp(), true);
}

void UIPlayerInfo::OnUpdateLanaguage() {
  const auto explain = [this](const std::string& label, int32_t item_id) {
    const Ptr<const row::Item> item = FindRow<row::Item>(item_id);
    if (!item) return;
    SetWord(FindChild<Text>(label), item->Name);
    SetWord(FindChild<Text>(label + "Desc"), item->Desc);
  };
  explain("TextTipReputation", Constants()->ItemID_Reputation);
  explain("TextTipProsperous", Constants()->ItemID_Prosperity);
  explain("TextTipSatisfaction", Constants()->HAPPONESSID);
  SetWeatherInfo();
}

UIPlayerInfo& UIPlayerInfo::ShowStyle(TopInfoStyle style) {
  using enum TopInfoStyle;
  if (style == style_) return *this;
  style_ = style;
  slide_.Complete();
  root_panel_->SetActive(style != None);
  player_block_->SetActive(style != Visit);
  if (style == None) return *this;

  currencies_.Root()->SetActive(style != Visit);
  store_->SetActive(style == Storage || style == StorageAndBaseInfo || style == Harp);
  rooms_->SetActive(style == HC || style == Harp);
  ActiveSelfObject(base_info_, style == StorageAndBaseInfo || style == Visit);
  if (style == Visit) return *this;

  RefreshProperties(false, false, false);
  Sequence slide(*this);
  slide.Append(DropIn(*wealth_, kWealthSlideFrom));
  if (style == StorageAndBaseInfo) slide.Join(DropIn(*base_info_, kBaseInfoSlideFrom));
  slide_ = slide;
  return *this;
}

void UIPlayerInfo::RefreshProperties(bool coin_changed, bool diamond_changed, bool animate) {
  const bool is_harp = style_ == TopInfoStyle::Harp;
  currencies_.SetCount(2);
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
  full_->SetActive(count >= room);
  ShowFigure(stock_, count, shake, animate,
             [this, room](int64_t shown) { stock_.label->SetText(fmt::format("{}/{}", shown, room)); });
}

void UIPlayerInfo::ShowFigure(Figure& figure, int64_t value, bool shake, bool animate, ShowNumber show) {
  if (!show) show = [label = Ref<Text>(figure.label)](int64_t number) { label->SetText(std::to_string(number)); };
  const int64_t old_value = std::exchange(figure.value, value);
  const bool counts_up = shake && animate && value > old_value;
  figure.count_up.Kill();
  show(counts_up ? old_value : value);
  if (shake) ShakeImg(figure.icon->GetNode());
  if (counts_up) {
    figure.count_up = TweenNumber(*figure.label, old_value, value, kCountUpSeconds, show).SetEase(Ease::kLinear);
  }
}

void UIPlayerInfo::ShakeImg(Node& icon) {
  if (IsIntership()) return;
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
  const int64_t average = riskers.empty() ? 0 : sum / std::ssize(riskers);
  satisfaction_->SetText(fmt::format("{}%", average));
  mood_->LoadSprite(average >= kHappyFrom ? "😄" : average >= kContentFrom ? "🙂" : "🙁");
}

void UIPlayerInfo::RefreshRooms() {
  const PlayerDataManager& player = PlayerDataManager::S();
  room_count_->SetText(
      fmt::format("{}/{}", player.GetRiskerCountByRace(proto::RT_Human), player.GetRoomCountByRace(proto::RT_Human)));
}

Vec2 UIPlayerInfo::GetImgScreenPoint(int32_t item_id) const {
  const auto point_of = [](const UiComponent& icon) { return icon.Rect().LocalToScreen(Vec2(0)); };
  if (item_id == Constants()->ItemID_CityExp) return point_of(*open_city_tip_);
  if (item_id == Constants()->ItemID_Prosperity) return point_of(*prosperity_.icon) + kFlyTargetOffset;
  if (item_id == Constants()->ItemID_Reputation) return point_of(*reputation_.icon) + kFlyTargetOffset;
  for (const CurrencyRow& row : currencies_) {
    if (row.item_id == item_id) return point_of(*row.amount.icon) + kFlyTargetOffset;
  }
  return point_of(*stock_.icon);
}

}  // namespace game
