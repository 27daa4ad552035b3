/*
 * Fills a page with what a castle building's next level brings and costs, and sends the requests
 * that upgrade it, finish running work or enlarge a warehouse. SetBuildingData stores the
 * building, and InitBaseInfo then lays out a next level, a top level or a warehouse expansion.
 * Gains come from comparing the properties of two level rows, costs from paired id and count
 * lists, and both fill one shared info card. LevelNeededFor is asked when the page is filled, when
 * the button is tapped and again as the request leaves. While work runs, OnUpdate refreshes
 * progress and price, and OnCompleted_, armed by QuickFinish, closes the window at the end time.
 */
#include "game/castle/windows/ui_building_up_grade_new.h"

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/building_limits.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/game_checks.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/consts.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_message_box_frame.h"

namespace game {
namespace {

constexpr Vec2 kCostIconSize{45, 45};
constexpr float kCostTextPadding = 2;
constexpr float kInfoTextPadding = 23;
constexpr float kCongratulationHeight = 66;
// Floor of the progress bar, so work that has just begun still shows a sliver.
constexpr float kSmallestProgress = 0.05f;
constexpr float kNotifyPauseSeconds = 3;
// Marks an unused place in the cost lists, as an id or as a count.
constexpr int32_t kNoEntry = -1;
constexpr Color kGood{0.37f, 0.66f, 0.28f, 1};
constexpr Color kShort{0.85f, 0.33f, 0.31f, 1};

// Ids and counts stay paired: an entry is dropped from both lists at once.
std::vector<std::pair<int32_t, int32_t>> CostPairs(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
                                                   bool drop_zero_ids) {
  // The shorter list sets the length, so a stray id without a count is ignored. Ids {5, -1, 7}
  // with counts {10, -1, 0} give (5,10) and (7,0), or (5,10) alone when zeros are dropped.
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (ids[i] == kNoEntry || counts[i] == kNoEntry || (drop_zero_ids && (ids[i] == 0 || counts[i] == 0))) continue;
    pairs.emplace_back(ids[i], counts[i]);
  }
  return pairs;
}

// Maps an item id to the amount missing: a cost of 100 with 30 owned gives 70. Owning exactly the
// cost adds no entry, so an empty result means that everything can be paid.
UUIAssetNotEnoughTip::Assets Shortage(const std::vector<std::pair<int32_t, int32_t>>& costs) {
  UUIAssetNotEnoughTip::Assets shortage;
  for (const auto& [id, count] : costs) {
    const int64_t own = PlayerDataManager::S().GetItemNumByType(id);
    if (count > own) shortage[id] = count - own;
  }
  return shortage;
}

// Every offer of this window stands over it darkened, whose title would otherwise show beside the offer's own; a tap
// beside the offer declines it, as its close button does.
void ShowOverTheWindow(UUIAssetNotEnoughTip& tip) { tip.ShowAsConfirmWithBg(/*auto_close=*/true); }

// Used where the player's consent itself starts the request; the purchases that must first add the
// items set an add-asset callback instead.
void OfferShortage(const UUIAssetNotEnoughTip::Assets& shortage, UIAction on_sure) {
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
  tip->SetNotEnoughAssets(shortage).SetBtnSureCallback(std::move(on_sure), shortage);
  ShowOverTheWindow(*tip);
}

}  // namespace

REGISTER_WINDOW(UIBuildingUpGradeNew);

// A hidden window may be destroyed, which is why callbacks that can outlive it hold a Ref and test
// it before use.
UIBuildingUpGradeNew::UIBuildingUpGradeNew() { CanDestoryWhenHidden = true; }

void UIBuildingUpGradeNew::Open(const Shared<BuildingInfoData>& building) {
  const Ref<UIBuildingUpGradeNew> window = UUIManager::S().TryToCreateWindow<UIBuildingUpGradeNew>();
  if (!window) return;
  // The page is filled before it is shown.
  window->SetBuildingData(building);
  window->ShowAsNavigationWindow();
}

void UIBuildingUpGradeNew::InitModel() {
  UUIAutoGenWindow::InitModel();
  // The card stays hidden until SetPropertyItemTip or SetItemTip turns it on, so a building
  // without gains shows none until a cost is pressed.
  ActiveSelfObject(info_, false);
}

void UIBuildingUpGradeNew::OnShow() {
  UUIAutoGenWindow::OnShow();
  OpenPanelAnim(panel_);
}

void UIBuildingUpGradeNew::SetBuildingData(const Shared<BuildingInfoData>& data) {
  // A null leaves the earlier building in place and redraws from it; with no building at all
  // nothing is drawn.
  if (data) buildingData_ = data;
  if (buildingData_) InitBaseInfo();
}

// Needs buildingData_ to be set, which SetBuildingData checks. It can run again on the same
// window, so it sets the visibility of both layouts each time.
void UIBuildingUpGradeNew::InitBaseInfo() {
  const BuildingInfoData& building = *buildingData_;
  const Ptr<const row::BuildingLevel> next = building.NextLevelConfig();
  ActiveSelfObject(congratulation_, !next);
  ActiveSelfObject(level_full_, !next);
  ActiveSelfObject(level_up_point_, next != nullptr);
  ActiveSelfObject(level_up_need_, next != nullptr);
  SetText(level_, std::to_string(building.Level()));
  SetWord(name_, building.Config()->Name);

  // Handlers are dropped before they are connected again, because a second fill would otherwise
  // leave two on the button and one tap would act twice.
  close_->clicked.DisconnectAll();
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  level_up_->clicked.DisconnectAll();
  OnClick(level_up_, [this] { RequestUpgrade(); });

  if (next) {
    SetWord(level_up_point_, "UI_Building_Upgrade_CanGet");
    SetWord(level_up_label_, "UI_BuildingFunction_LevelUP");
    SetWord(level_up_need_, "UI_Building_Upgrade_Need");
    InitUpGradeBuildingProperties();
    InitBottomWideget();
    return;
  }
  SetWord(congratulation_, "UI_Building_Upgrade_Congratulation");
  congratulation_->Rect().SetAnchoredPosition({congratulation_->Rect().AnchoredPosition().x, kCongratulationHeight});
  SetWord(level_full_, "UI_Building_Upgrade_TopLevel");
  // A warehouse at its top level offers expansion instead and skips the rest. Other buildings fall
  // through: without a next level their gains list comes out empty and InitBottomWideget hides the
  // upgrade button.
  if (building.LevelFuns()->WareHouse) return ShowExpansion();
  InitUpGradeBuildingProperties();
  InitBottomWideget();
}

// Reuses the upgrade controls for an expansion, so whatever an earlier fill left in the gains,
// costs and state label is cleared first.
void UIBuildingUpGradeNew::ShowExpansion() {
  ActiveSelfObject(level_up_point_, true);
  SetText(level_up_point_, "");
  gains_.SetCount(0);
  costs_.SetCount(0);
  ActiveSelfObject(cost_row_, false);
  ActiveSelfObject(state_root_, false);
  // Rows are numbered from the first expansion: after two expansions the row with AddTimes 3 is
  // sought.
  const int32_t times = PlayerDataManager::S().RoleInfo()->add_capacity_count() + 1;
  const Ptr<const row::WareHouseCapacity> row =
      FindRow<row::WareHouseCapacity>([&](const auto& each) { return each.AddTimes == times; });
  // No row for the next step means that the expansions are used up, so a message takes the place
  // of the button.
  if (!row) {
    ActiveSelfObject(level_up_info_, true);
    SetWord(level_up_info_, "UI_WAREHOUSE_EXPANSION_MAX");
    ActiveSelfObject(level_up_, false);
    return;
  }
  ActiveSelfObject(level_up_need_, true);
  SetWord(level_up_need_, "UI_WAREHOUSE_LEVELUP_CONDITION");
  SetWord(level_up_label_, "UI_WAREHOUSE_LEVELUP_BTNTF");
  ActiveSelfObject(level_up_info_, false);
  FillCosts(row->MaterialIDs, row->MaterialNums, /*drop_zero_ids=*/true);
  // InitBaseInfo has just connected RequestUpgrade to this button; without the disconnect a tap
  // would run both requests.
  level_up_->clicked.DisconnectAll();
  OnClick(level_up_, [this, row] { RequestExpansionCapacity(row); });
}

// Builds the list for one level; a null level gives an empty list, which is how a top level ends
// up without gains. NameStr is both the text key and the key that pairs entries of two levels, so
// it must be unique within a list.
std::vector<BuildingUpgradeItem> UIBuildingUpGradeNew::GetProperties(Ptr<const row::BuildingLevel> level) {
  std::vector<BuildingUpgradeItem> items;
  if (!level) return items;
  // A level has a part for each function its building serves, and a null part adds no entries.
  const Ptr<const LevelFuctions> functions = LevelFuctions::Of(*level);
  items.push_back({.NameStr = "ROLE_PROPERTY_PROSPERITY",
                   .Value = static_cast<float>(level->AddProsperity),
                   .IconPath = "IconProsperity"});
  if (functions->WareHouse) {
    items.push_back({.NameStr = "WAREHOUSE_STORGE",
                     .Value = static_cast<float>(functions->WareHouse->Capacity),
                     .IconPath = "IconStoreAdd"});
  }
  if (functions->Sale) {
    const auto item = FindRow<row::Item>(functions->Sale->ProduceItemID);
    // The sold item's own icon is used, or an empty path when its row is not found. DescPrama
    // carries the production time into the description text.
    items.push_back({.NameStr = "BUILDING_SALE_NUM",
                     .Value = static_cast<float>(functions->Sale->BaseNum),
                     .IconPath = item ? item->IconRes : "",
                     .DescPrama = ToTimeString(TimeSpan::FromSeconds(functions->Sale->ProduceGoldTime))});
  }
  if (functions->Product) {
    items.push_back({.NameStr = "UI_Produce_Building_TimeReduce",
                     .Value = -static_cast<float>(functions->Product->TimeReduce) / 1000,
                     .IconPath = "IconProductionSpeed",
                     .IsShowDiff = false,
                     .Suffix = "%"});
    items.push_back({.NameStr = "UI_Produce_Slot_Add",
                     .Value = static_cast<float>(functions->Product->OriginProductSlot),
                     .IconPath = "IconProductionSlot"});
  }
  if (functions->House) {
    items.push_back({.NameStr = "ROOM_STAROGE",
                     .Value = static_cast<float>(functions->House->RoomProvide),
                     .IconPath = "IconHouseSpace"});
    items.push_back({.NameStr = "ROOM_MONEY",
                     .Value = static_cast<float>(functions->House->BaseGold),
                     .IconPath = "IconMakeMoneySpeed",
                     .DescPrama = ToTimeString(TimeSpan::FromSeconds(functions->House->ProduceGoldTime))});
  }
  if (functions->Collect) {
    items.push_back({.NameStr = "COLLECT_SLOT_ADD",
                     .Value = static_cast<float>(functions->Collect->OriginAssignSlot),
                     .IconPath = "IconProductionSlot"});
    items.push_back({.NameStr = "COLLECT_VALUE",
                     .Value = static_cast<float>(functions->Collect->AdditionValue),
                     .IconPath = "UI_tiekuang01"});
  }
  return items;
}

void UIBuildingUpGradeNew::InitUpGradeBuildingProperties() {
  // Pairs the two levels by NameStr and keeps only what changes. A capacity going from 100 to 150
  // shows "+50" in its row, and 100 beside 150 on the card.
  const std::vector<BuildingUpgradeItem> cur = GetProperties(buildingData_->LevelConfig());
  std::vector<BuildingUpgradeItem> gains;
  for (const BuildingUpgradeItem& next : GetProperties(buildingData_->NextLevelConfig())) {
    const auto same = std::ranges::find(cur, next.NameStr, &BuildingUpgradeItem::NameStr);
    // A property that the current level lacks counts as rising from 0.
    const float value = same == cur.end() ? 0 : same->Value;
    // Exact comparison works here because both values went through the same conversion, so equal
    // config values give equal floats.
    if (next.Value == value) continue;
    BuildingUpgradeItem gain = next;
    gain.Value = value;
    gain.NextValue = next.Value;
    gains.push_back(std::move(gain));
  }
  gains_.Show(gains, [this](GainRow& row, const BuildingUpgradeItem& item) {
    row.SetData(item);
    // Set on every fill; the row reads it only when it is pressed, so it may be assigned after
    // OnCreate has connected the handlers.
    row.ShowItemTip = [this](const BuildingUpgradeItem& shown) { SetPropertyItemTip(shown); };
  });
  // The card beside the gains tells of the first until another is tapped, so that half of the window is not bare.
  if (!gains.empty()) SetPropertyItemTip(gains.front());
}

std::string UIBuildingUpGradeNew::StrStyle(float value, std::string_view suffix) {
  // Only a positive remainder selects two decimals: 0.5 gives "+0.50", while -0.5 keeps its
  // shortest form, "-0.5". Zero gets no sign.
  const bool has_fraction = value - std::trunc(value) > 0;
  const std::string number = has_fraction ? fmt::format("{:.2f}", value) : fmt::format("{}", value);
  return fmt::format("{}{}{}", value > 0 ? "+" : "", number, suffix);
}

// The handlers look up ShowItemTip and data at the moment of the press, so a row that is filled
// again reports its present item.
void UIBuildingUpGradeNew::GainRow::OnCreate() {
  const auto show = [this] {
    if (ShowItemTip) ShowItemTip(data);
  };
  OnMouseLongPressAndClick(*this, bg, [show](LongPressState) { show(); });
  OnMousePressClick(*this, bg, [show](ClickState) { show(); });
}

void UIBuildingUpGradeNew::GainRow::SetData(const BuildingUpgradeItem& item) {
  // The whole item is kept, because the card needs both values and the description, not just the
  // text shown in the row.
  data = item;
  icon->SetSprite(ResourcesManager::S().LoadBuildLevelUpTypeIcon(item.IconPath));
  SetText(text,
          item.IsShowDiff ? StrStyle(item.NextValue - item.Value, item.Suffix) : StrStyle(item.NextValue, item.Suffix));
}

// This and SetItemTip write to the same card, so each must switch off what the other turns on:
// here the buy button goes and the pair of values comes.
void UIBuildingUpGradeNew::SetPropertyItemTip(const BuildingUpgradeItem& item) {
  ActiveSelfObject(info_, true);
  ActiveSelfObject(btn_root_, false);
  SetWord(item_name_, item.NameStr);
  // The description key is built from the property's key, so a new property in GetProperties also
  // needs a text ending in _DESC.
  SetWord(item_info_, item.NameStr + "_DESC", item.DescPrama);
  SetText(property_l_, StrStyle(item.Value, item.Suffix));
  SetText(property_r_, StrStyle(item.NextValue, item.Suffix));
  property_r_->SetColor(kGood);
  ActiveSelfObject(item_desc_, true);
  item_desc_image_->SetSprite(ResourcesManager::S().LoadBuildLevelUpTypeIcon("ImgGrowth"));
  // Must follow the text, since the height is fitted to the words just set.
  SetPerfectHeight(item_info_, kInfoTextPadding);
}

// Rebuilds the lower half from nothing, for it runs again after a purchase as well as on each
// fill.
void UIBuildingUpGradeNew::InitBottomWideget() {
  costs_.SetCount(0);
  ActiveSelfObject(cost_row_, false);
  tip_.clear();
  ActiveSelfObject(level_up_info_, false);
  // Building and upgrading both count as work; proto::DEFAULT alone means idle.
  const bool is_working = buildingData_->GetBuildingStatus() != proto::DEFAULT;
  ActiveSelfObject(slider_, is_working);
  ActiveSelfObject(slide_text_, is_working);
  ActiveSelfObject(quick_finish_, is_working);
  ActiveSelfObject(level_up_, !is_working);
  if (is_working) {
    // While work goes on the costs stay cleared, and progress with a quick finish takes the place
    // of the upgrade button.
    ActiveSelfObject(level_up_need_, false);
    ActiveSelfObject(state_root_, true);
    SetWord(state_root_, "UI_BuildingFunction_Upgrading");
    quick_finish_->clicked.DisconnectAll();
    OnClick(quick_finish_, SoundID::EClickOK, [this] { QuickFinish(); });
    return;
  }
  ActiveSelfObject(state_root_, false);
  // At the top level there is nothing to raise or to pay for: no button, where a blank grey one would stand.
  if (!buildingData_->NextLevelConfig()) return ActiveSelfObject(level_up_, false);
  // The check also writes the reason for a refusal into level_up_info_, so it must come after that
  // label was hidden above.
  canUpGrade_ = CanClickUpgradeBtn(buildingData_->LevelConfig(), buildingData_->NextLevelConfig());
  // A blocked upgrade is greyed rather than sent to be refused.
  level_up_->SetInteractable(canUpGrade_);
  // The cost is looked up by the present level, and it is listed even when the upgrade is blocked.
  const auto cost = PlayerDataManager::S().GetBuildingCost(buildingData_->Config()->ID, buildingData_->Level());
  if (cost) FillCosts(cost->MaterialIDs, cost->MaterialNums, /*drop_zero_ids=*/false);
}

void UIBuildingUpGradeNew::FillCosts(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
                                     bool drop_zero_ids) {
  const auto pairs = CostPairs(ids, counts, drop_zero_ids);
  // An empty row would only push the window up under the day's clock.
  ActiveSelfObject(cost_row_, !pairs.empty());
  costs_.Show(pairs, [this](CostRow& row, const std::pair<int32_t, int32_t>& cost) {
    // The owned amount is a snapshot taken at fill time; later changes in the store show only
    // after another fill.
    row.SetItemData(cost.first, cost.second, PlayerDataManager::S().GetItemNumByType(cost.first));
    row.ActionShowOrginTip = [this](int32_t id, int64_t num, int64_t own) { SetItemTip(id, num, own); };
  });
}

void UIBuildingUpGradeNew::CostRow::OnCreate() {
  const auto show = [this] {
    if (ActionShowOrginTip) ActionShowOrginTip(item_id, needed, owned);
  };
  OnMouseLongPressAndClick(*this, button, [show](LongPressState) { show(); });
}

// Keeps the three numbers for the press handler, then draws the icon and the amount.
void UIBuildingUpGradeNew::CostRow::SetItemData(int32_t id, int64_t num, int64_t own) {
  item_id = id;
  needed = num;
  owned = own;
  // A row can be filled again with another item, and the earlier icon would otherwise stay beneath
  // the new one.
  for (const Ref<Node>& child : img_item->Children()) child->Destroy();
  const Ptr<const row::Item> item = FindRow<row::Item>(id);
  const Ref<Node> icon = ToCreateImageObj(item ? ResourcesManager::S().LoadIcon(*item) : nullptr, img_item);
  const Ref<UiRect> rect = icon->Get<UiRect>();
  rect->SetSizeDelta(kCostIconSize);
  rect->SetAnchoredPosition({0, 0});
  if (!item) return;
  const bool is_short = own < num;
  // Currencies show only the price, red when short: 500 coins with 200 owned read as a red "500".
  // Other items show owned against needed, so 3 of 5 read as "3/5" with the 3 in red.
  const bool is_currency = id == Consts::ID_DIAMOND() || id == Consts::ID_COIN();
  const std::string own_text = is_short ? SetNumColor(own, kShort) : std::to_string(own);
  const std::string num_text = is_currency && is_short ? SetNumColor(num, kShort) : std::to_string(num);
  SetText(text_num, is_currency ? num_text : fmt::format("{}/{}", own_text, num));
  SetPerfectWidth(text_num, kCostTextPadding);
}

// Shows a cost item on the shared card, with the buy button only while something is missing.
void UIBuildingUpGradeNew::SetItemTip(int32_t itemid, int64_t num, int64_t ownNum) {
  ActiveSelfObject(info_, true);
  ActiveSelfObject(btn_root_, num > ownNum);
  if (const auto item = FindRow<row::Item>(itemid)) {
    SetWord(item_name_, item->Name);
    SetWord(item_info_, item->Desc);
    SetPerfectHeight(item_info_, kInfoTextPadding);
  }
  ActiveSelfObject(item_desc_, false);
  SetWord(text_buy_, "UI_Building_Upgrade_Buy");
  // The card serves one item after another; without this, a tap would also offer the items looked
  // at before.
  btn_buy_->clicked.DisconnectAll();
  OnClick(btn_buy_, [this, itemid, num, ownNum] {
    if (num <= ownNum) return;
    // Just the missing part is offered: 10 needed with 4 owned asks for 6.
    const UUIAssetNotEnoughTip::Assets missing{{itemid, num - ownNum}};
    const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
    if (!tip) return;
    tip->SetNotEnoughAssets(missing).SetAddAssetCallback(
        [window = Ref(this)] {
          // The window may be gone by the time the assets are added, hence the test.
          if (window) window->InitBottomWideget();
        },
        missing);
    ShowOverTheWindow(*tip);
  });
}

std::optional<int32_t> UIBuildingUpGradeNew::LevelNeededFor(const row::BuildingLevel& cur,
                                                            const row::BuildingLevel& next) {
  const int32_t city_level = PlayerDataManager::S().RoleLevel();
  const int32_t allowed = ConfigMgrHelp::GetCanConstructBuildingNumByLv(city_level, next);
  // A city level without a limit allows it, whatever the levels below it allowed.
  if (allowed == ConfigMgrHelp::No_Building_Limit) return std::nullopt;
  // The city's level is judged before the count. With a least level of 7, a city at level 5 gets 7
  // as its answer, however few such buildings it has.
  const int32_t least = ConfigMgrHelp::BuildingLevelMinCityLevel(next.ID);
  if (city_level < least) return least;
  // Buildings on their way to the next level take up places too. With 2 allowed, having 1 lets the
  // upgrade through, while having 2 goes on to search for a level that allows more.
  const int32_t have = BuildingInfoData::CountAtOrGoingTo(cur, next);
  if (have < allowed) return std::nullopt;
  return BuildingLimits::Of(*ExcelToJSONConfigManager::Current()).LevelAllowingMore(city_level, next.ID, have);
}

// Answers whether the upgrade may go ahead and, as a side effect, puts the needed level on the
// page. A missing row refuses without a message.
bool UIBuildingUpGradeNew::CanClickUpgradeBtn(Ptr<const row::BuildingLevel> cur, Ptr<const row::BuildingLevel> next) {
  if (!next || !cur) return false;
  const std::optional<int32_t> need = LevelNeededFor(*cur, *next);
  if (need) ShowNeedLevel(*need);
  return !need;
}

// A level that no row allows is not shown as -1: the reason then is that the city cannot hold more.
void UIBuildingUpGradeNew::ShowNeedLevel(int32_t level) {
  // The message stands in for the heading over the costs. This method only turns it on;
  // InitBottomWideget hides it again.
  ActiveSelfObject(level_up_info_, true);
  ActiveSelfObject(level_up_need_, false);
  if (level < 0) {
    SetWord(level_up_info_, "UI_Building_Upgrade_NoMore");
  } else {
    SetWord(level_up_info_, "NEED_LV", level);
  }
}

// Works from the stored building at the time of the tap: first the city's rules, then the cost,
// then what the player lacks.
void UIBuildingUpGradeNew::RequestUpgrade() {
  // The verdict of the opening may be old: a blocked upgrade says why and is not offered.
  canUpGrade_ = CanClickUpgradeBtn(buildingData_->LevelConfig(), buildingData_->NextLevelConfig());
  level_up_->SetInteractable(canUpGrade_);
  if (!canUpGrade_) return;
  const auto cost = PlayerDataManager::S().GetBuildingCost(buildingData_->Config()->ID, buildingData_->Level());
  if (!cost) return;
  const UUIAssetNotEnoughTip::Assets shortage =
      Shortage(CostPairs(cost->MaterialIDs, cost->MaterialNums, /*drop_zero_ids=*/false));
  const int64_t id = buildingData_->ID();
  // With everything in hand the request goes out at once and without diamonds.
  if (shortage.empty()) return RequestLvUp(id, false);
  // Captures the id and not the window, so the player's consent still reaches the right building
  // if this window is closed or shows another.
  OfferShortage(shortage, [id] { RequestLvUp(id, true); });
}

void UIBuildingUpGradeNew::RequestLvUp(int64_t building_id, bool useDimond) {
  // This hides the upgrade window too, so nothing below may rely on it; that is why the method is
  // static and takes an id.
  UUIManager::S().TryToHideAllWindowByExcpet(true, {"UICastle", "UIResourceGet"});
  // The city's rules are judged again as the request leaves, for they may have changed while a shortage was made up.
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(building_id);
  // The building is fetched afresh, for it may be gone or have reached its top level since the
  // tap.
  if (!building || !building->LevelConfig() || !building->NextLevelConfig()) return;
  if (const auto need = LevelNeededFor(*building->LevelConfig(), *building->NextLevelConfig())) {
    return UUITipDrawer::S().ShowNotify(*need < 0 ? UAppliaction::S().Item("UI_Building_Upgrade_NoMore")
                                                  : UAppliaction::S().FormatWord("NEED_LV", *need));
  }
  proto::C2S_UpBuilding request;
  request.set_id(building_id);
  request.set_is_use_diamonds(useDimond);
  Call(request, kMasked, [id = building_id](const proto::S2C_UpBuilding& reply) {
    // A refused request stops here, before the sound and before the stored building is changed.
    if (!IsOk(reply.code())) return;
    AudioMgr::S().PlaySound(SoundID::EBuildingUpGrade);
    // The store is updated first, and the building it returns is what the view and the gate are
    // then given.
    const Shared<BuildingInfoData> building = PlayerDataManager::S().ApplyUpgrade(id, reply);
    if (!building) return;
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(id);
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    // A reply with status DEFAULT means that the upgrade is already complete, so the completion
    // event and effect are played here. An upgrade that takes time skips this and only refreshes
    // the view.
    if (view && gate && reply.status() == proto::DEFAULT) {
      CastleGate::RefreshBuildRes(*view, building);
      gate->FireEvent(CastleGateEvent::EndConstruct, {building->Config()->ID, building->LevelConfig()->ID});
      view->PlayConstructCompleted();
      UUIManager::S().BlockNotifyWindows(kNotifyPauseSeconds);
    }
    if (view) view->SetInfo(building);
    // Builders go to work under way on a building in sight. A refused upgrade and one finished at once leave them no
    // work: their Start work would be refused, and a farm's or shop's window would set its worker instead. The
    // warehouse's window reaches this upgrade away from the castle too, as on the beach, where the building has no
    // view to put them to work on.
    if (view && building->GetBuildingStatus() == proto::UP &&
        SystemOpenManager::S().IsSystemOpenByID(Constants()->ASSIGN)) {
      UUIManager::S().ShowWindowsAsync<UIAssignRisker>([id](UIAssignRisker& window) { window.SetBuiltData(id); });
    }
  });
}

void UIBuildingUpGradeNew::QuickFinish() {
  // Armed before any answer, so that OnUpdate completes the building and closes the window if the
  // time runs out while the player is still deciding.
  OnCompleted_ = [this] { OnCompleteUpgradeCloseUI(); };
  PlayerDataManager& store = PlayerDataManager::S();
  const Shared<BuildingInfoData> stored = store.GetBuildingById(buildingData_->ID());
  int32_t price = 0;
  if (stored) {
    const int32_t kind = stored->Config()->ID;
    // The building's config id goes into the place for its kind of work and -1 into the other: id
    // 12 under upgrade is passed as (end, -1, 12, -1).
    price = store.QuickCompletDiamondCost(stored->Info().end_time(),
                                          stored->GetBuildingStatus() == proto::CREATE ? kind : -1,
                                          stored->GetBuildingStatus() == proto::UP ? kind : -1, -1);
  }
  // Nothing to pay, or no stored building, sends the request without asking.
  if (price < 1) return RequestFinishBuild();
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      "UI_Quickfinish_UseDiamond", "UI_BUILDING_BUILD_QUICKFINISH_DESC",
      UAppliaction::S().FormatWord("UI_AssetNotEnough_Start_WithParam", price),
      [window = Ref(this), price] {
        // Diamonds are checked when the player agrees, not when the box opens, for the balance can
        // change in between.
        if (window && CheckDiamond(price)) window->RequestFinishBuild();
      },
      -1);
}

void UIBuildingUpGradeNew::RequestFinishBuild() {
  proto::C2S_FinishBuilding request;
  request.set_building_id(buildingData_->ID());
  CallOnce(buildingData_->ID(), request, [window = Ref(this)](const proto::S2C_FinishBuilding& reply) {
    // A refusal leaves the window open with its progress, and OnCompleted_ still waits for the end
    // of the time.
    if (IsOk(reply.code()) && window) window->OnCompleteUpgradeCloseUI();
  });
}

// The finish's answer and the end of the time both come here: the window completes the building once, and closes.
void UIBuildingUpGradeNew::OnCompleteUpgradeCloseUI() {
  // Cleared first, so that OnUpdate cannot complete the same building a second time.
  OnCompleted_ = nullptr;
  const int64_t id = buildingData_->ID();
  const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(id);
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>(); gate && view) {
    // Completion is requested only when the castle gate and the building's view are both present;
    // the windows close either way.
    gate->RequestCompleteBuilding(view, id, /*show_wait=*/true);
  }
  HideWindow();
  UUIManager::S().TryToHideWindow<UIBuildingView>();
}

void UIBuildingUpGradeNew::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  // An update may come before a building has been set.
  if (!buildingData_) return;
  const int64_t now = TimerManager::S().ServerTick().WholeMilliseconds();
  const int64_t start = buildingData_->Info().start_time(), end = buildingData_->Info().end_time();
  // The callback is moved out before it runs, because OnCompleteUpgradeCloseUI clears OnCompleted_
  // and would otherwise destroy the function being executed.
  if (end - now <= 0 && OnCompleted_) std::exchange(OnCompleted_, nullptr)();
  // Guards the division when there is no span of work. From 0 to 10000 ms, 2500 gives 0.25, while
  // 100 gives 0.01 and is raised to 0.05.
  if (end > start) {
    slider_->SetValue(std::max(kSmallestProgress, static_cast<float>(now - start) / static_cast<float>(end - start)));
  }
  // Held at zero, so the countdown does not turn negative while the end of the work is still being
  // settled.
  SetText(slide_text_, ToTimeString(TimeSpan::FromMilliseconds(std::max<int64_t>(end - now, 0))));
  const int32_t price = PlayerDataManager::S().GetBuildingById(buildingData_->ID())
                            ? PlayerDataManager::S().QuickCompletDiamondCost(end, -1, -1, -1)
                            : 0;
  SetWord(text_sure_, "UI_AssetNotEnough_Start_WithParam", price);
}

// What is short is bought for diamonds first: the expansion itself cannot be paid in diamonds.
void UIBuildingUpGradeNew::RequestExpansionCapacity(Ptr<const row::WareHouseCapacity> row) {
  if (!row) return;
  // Counted again at the tap, since the amounts shown in the cost rows may be out of date.
  const UUIAssetNotEnoughTip::Assets shortage =
      Shortage(CostPairs(row->MaterialIDs, row->MaterialNums, /*drop_zero_ids=*/true));
  if (shortage.empty()) return SureRequestExpansionCapacity(false);
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
  tip->SetNotEnoughAssets(shortage).SetAddAssetCallback(
      [window = Ref(this)] {
        // The expansion is sent only once the missing items have been added, and only if the
        // window still exists.
        if (window) window->SureRequestExpansionCapacity(true);
      },
      shortage);
  ShowOverTheWindow(*tip);
}

void UIBuildingUpGradeNew::SureRequestExpansionCapacity(bool) {
  // The window closes without waiting for the reply, so the reply handler captures nothing of it.
  HideWindow();
  Call(proto::C2S_AddBarnCapacity(), [](const proto::S2C_AddBarnCapacity&) {});
}

}  // namespace game
