/*
 * Works out the rows of the city information window and shows them in three columns.
 * ReadCityValues must run first at each showing, because the middle and right columns and the
 * advice on missing food read the fields it sets. The left column is judged from the adventurers,
 * the running production lines and the config tables, and is kept in `left_`, where the press
 * handlers find the text for the shared tip. SatisfactionRow also colours and words the evaluation
 * line, and remembers its chosen phrase in the preferences.
 */
#include "game/castle/windows/city/ui_city_info.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/input/ui_event_listener.h"

namespace game {
namespace {

// These two belong together: the judge row last shown, and the phrase picked for it. The phrase
// counts only while the same row applies.
constexpr std::string_view kLastEvaluateConfigKey = "lastEvaluateConfigKey";
constexpr std::string_view kLastEvaluateStrKey = "lastEvaluateStrKey";
// Read when nothing is stored; being negative, it makes SatisfactionRow pick a phrase.
constexpr int kNoPreference = -1;
constexpr int kEvaluatePhrases = 4;
// The lowest average that raises no flag: 50 is marked, 51 is not.
constexpr int64_t kContentFrom = 51;
// The food row whose quality text stands in the food row while no food is being made.
constexpr int32_t kNoFoodId = 9999;
constexpr int32_t kNoBuilding = -1;
// Opening halves only; ShowLeft adds the closing one after the value.
constexpr std::string_view kAttentionColor = "<color=#FF0000FF>", kFineColor = "<color=#00B4FFFF>";

// Made in the production lines; only items of the product type that have a food row count as food.
bool IsFood(int32_t item_id) {
  const auto item = FindRow<row::Item>(item_id);
  return item && item->Type == proto::IT_PRODUCT && FindRow<row::Food>(item_id);
}

// The steps 1 to 4 run from red to green, and other numbers give opaque black.
Color EvaluateColor(int32_t background) {
  switch (background) {
    case 1:
      return {0.92f, 0.2f, 0.2f, 1};
    case 2:
      return {0.92f, 0.48f, 0.2f, 1};
    case 3:
      return {0.91f, 0.75f, 0.2f, 1};
    case 4:
      return {0.13f, 0.82f, 0.22f, 1};
    default:
      return {0, 0, 0, 1};
  }
}

// Empty entries in the store are skipped, so callers may use each result without a test.
std::vector<Shared<BuildingInfoData>> BuildingsWith(proto::BuildingFuncType function) {
  std::vector<Shared<BuildingInfoData>> found;
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
    if (building && building->HaveFunc(function)) found.push_back(building);
  }
  return found;
}

// The first producing line of each item, in the order of the buildings and their lines.
std::vector<proto::BuildingProductionInfo> ProducingLines() {
  std::vector<proto::BuildingProductionInfo> lines;
  for (const auto& building : BuildingsWith(proto::BFT_Product)) {
    for (const auto& [index, line] : building->ProductionList()) {
      if (line.building_producter_status() != proto::PRODUCTER) continue;
      // Lines making items 5, 7 and 5 leave two entries, and the first 5 is the one kept.
      // FoodLevelRow names the building of that kept line in its tip.
      if (std::ranges::none_of(lines, [&](const auto& kept) { return kept.item_id() == line.item_id(); })) {
        lines.push_back(line);
      }
    }
  }
  return lines;
}

// Walks the food table rather than the store, and IsFood drops food rows whose item is not of the
// product type.
int64_t FoodInStore() {
  int64_t count = 0;
  for (const auto& food : AllRows<row::Food>()) {
    if (IsFood(food->ID)) count += PlayerDataManager::S().GetItemNumByType(food->ID);
  }
  return count;
}

}  // namespace

REGISTER_WINDOW(UICityInfo);

void UICityInfo::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  SetWord(title_, "UI_CITY_INFO_TITLE");
  ActiveSelfObject(tip_, false);
  // Over the whole window, title included, rather than under whatever its column is drawn before.
  tip_->GetNode().SetParent(Root());
}

void UICityInfo::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Has to come before the columns are built, as their rows read the fields that it sets.
  ReadCityValues();
  ShowLeft();
  const auto fill = [](ValueRow& row, const ValueData& data) {
    SetText(row.name, data.Title);
    SetText(row.value, data.Value);
  };
  mid_rows_.Show(MidRows(), fill);
  right_rows_.Show(RightRows(), fill);
}

// The level is read in any case. Without role data the other values stay as they were, zero at
// first, and a property missing from the list likewise leaves its field alone.
void UICityInfo::ReadCityValues() {
  const PlayerDataManager& store = PlayerDataManager::S();
  city_level_ = store.RoleLevel();
  const Shared<proto::Role> role = store.RoleInfo();
  if (!role) return;
  for (const proto::RoleProperty& property : role->properties()) {
    if (property.type() == proto::EXP) cur_exp_ = property.value();
    if (property.type() == proto::Prosperity) prosperous_ = property.value();
    if (property.type() == proto::Reputation) reputation_ = property.value();
  }
}

std::vector<UICityInfo::ValueData> UICityInfo::MidRows() const {
  UAppliaction& app = UAppliaction::S();
  PlayerDataManager& store = PlayerDataManager::S();
  // The experience is set against the next level's row. Where there is none the present level's
  // row serves, and without either the goal reads 0.
  auto level_row = store.GetNextCityLevelConfig(city_level_);
  if (!level_row) level_row = store.GetCityLevelConfig(city_level_);
  const int32_t next_exp = level_row ? level_row->Exp : 0;
  return {
      {.Title = app.Item("UI_CITY_INFO_CITY_LEVEL"), .Value = std::to_string(city_level_)},
      {.Title = app.Item("UI_CITY_INFO_CITY_EXP"), .Value = app.FormatWord("UI_Castle_Num_Dot", cur_exp_, next_exp)},
      {.Title = app.Item("UI_CITY_INFO_CITY_PROSPEROUS"), .Value = std::to_string(prosperous_)},
  };
}

std::vector<UICityInfo::ValueData> UICityInfo::RightRows() const {
  UAppliaction& app = UAppliaction::S();
  return {
      {.Title = app.Item("RISKER_REPUTATION"), .Value = std::to_string(reputation_)},
      {.Title = app.Item("UI_CITY_INFO_EXPROLE_RANGE"), .Value = app.Item("UI_CITY_INFO_NO_MAP")},
  };
}

std::vector<UICityInfo::ValueData> UICityInfo::LeftRows() {
  std::vector<ValueData> rows;
  // Each entry is taken by value because the elements of a braced list are const and could not be
  // moved from. Rows that came out empty are skipped, so later ones move up; the housing row is
  // always there.
  for (std::optional<ValueData> row : {SatisfactionRow(), FoodLevelRow(), FoodSupplyRow()}) {
    if (row) rows.push_back(std::move(*row));
  }
  rows.push_back(HousingRow());
  return rows;
}

void UICityInfo::ShowLeft() {
  // Stored before the rows are shown, since the press handlers below look their data up in
  // `left_`.
  left_ = LeftRows();
  left_rows_.Show(left_, [this](LeftRow& row, const ValueData& data) {
    // Only 1 brings the flag and the red colour, while the handlers further down are set for any
    // value but 0. A table row with 2, say, would look fine and still open its tip.
    const bool attention = data.showIcon == 1;
    SetText(row.name, data.Title);
    SetText(row.value, fmt::format("{}{}</color>", attention ? kAttentionColor : kFineColor, data.Value));
    ActiveSelfObject(row.flag, attention);
    SetWord(row.flag_text, "UI_CASTLE_EXCLAMATION");
    const Ref<UIEventListener> listener = UIEventListener::Get(row.btn_item);
    // Cleared first, so that a row which had a tip at an earlier showing does not keep it when its
    // new data has none.
    listener->onDown = nullptr;
    listener->onUp = nullptr;
    if (data.showIcon == 0) return;
    // Keeps the index and not a reference to the data, because `left_` is replaced at the next
    // showing. The bound is tested at the press, as the new list may be shorter.
    listener->onDown = [this, index = row.Index()](Node&) {
      if (index < std::ssize(left_)) ShowTip(left_rows_[index], left_[index]);
    };
    listener->onUp = [this](Node&) { HideTip(); };
  });
}

void UICityInfo::ShowTip(const LeftRow& row, const ValueData& data) {
  ActiveSelfObject(tip_, true);
  SetText(tip_title_, data.Title);
  // Works on a copy, in which the "^" between the two parts becomes a line break.
  std::string desc = data.Desc;
  std::ranges::replace(desc, '^', '\n');
  SetText(tip_desc_, desc);
  // The tip was moved under the root in InitModel, so the flag's place goes through screen
  // coordinates into the root's space. If that fails, the tip still shows, where it last stood.
  const std::optional<Vec2> place = Root()->Get<UiRect>()->ScreenToLocal(row.flag_pos->LocalToScreen(Vec2(0)));
  if (place) tip_->GetNode().SetLocalPosition(Vec3(*place, 0));
}

void UICityInfo::HideTip() { ActiveSelfObject(tip_, false); }

std::optional<UICityInfo::ValueData> UICityInfo::SatisfactionRow() {
  UAppliaction& app = UAppliaction::S();
  const RiskerList riskers = PlayerDataManager::S().AllRisker();
  int64_t sum = 0;
  for (const auto& risker : riskers) sum += risker->Item(proto::RiskerSatisfaction);
  // Whole-number division: 70, 45 and 36 add up to 151 and give 50, which is flagged. No
  // adventurers give 0 rather than a division by zero.
  const int64_t average = riskers.empty() ? 0 : sum / std::ssize(riskers);
  const auto judge = FindRiskerJudge(AllRows<row::RiskerJudge>(), average);
  // Leaves before anything is touched, so the evaluation line and the stored phrase stay as they
  // were.
  if (!judge) return std::nullopt;
  evaluate_bg_->SetColor(EvaluateColor(judge->BgImage));
  int index = Preferences::GetInt(kLastEvaluateStrKey, kNoPreference);
  // The phrase stays the same from one showing to the next while the same judge row applies. When
  // the average moves into another row, or nothing is stored, a new one is drawn and both keys are
  // written.
  if (Preferences::GetInt(kLastEvaluateConfigKey, kNoPreference) != judge->ID || index < 0) {
    index = Global<Random>().Range(0, kEvaluatePhrases);
    Preferences::SetInt(kLastEvaluateConfigKey, judge->ID);
    Preferences::SetInt(kLastEvaluateStrKey, index);
  }
  // A judge row with fewer phrases than the index needs leaves the line's text unchanged.
  if (index < std::ssize(judge->Key))
    SetText(satis_, app.Item("UI_CITY_INFO_RISKER_EVALUATE") + app.Item(judge->Key[index]));
  return ValueData{.Title = app.Item("UI_CITY_INFO_RISKER_SATISFACTION"),
                   .Value = app.FormatWord("ADDITIONAL_PERCENT_VALUE", average),
                   .showIcon = average < kContentFrom ? 1 : 0,
                   .Desc = app.Item(judge->DescTitle) + "^" + app.Item(judge->DescText)};
}

std::optional<UICityInfo::ValueData> UICityInfo::FoodLevelRow() const {
  UAppliaction& app = UAppliaction::S();
  struct Candidate {
    proto::BuildingProductionInfo line;
    Ptr<const row::Food> food;
  };
  std::vector<Candidate> candidates;
  for (const auto& line : ProducingLines()) {
    if (IsFood(line.item_id())) candidates.push_back({line, FindRow<row::Food>(line.item_id())});
  }
  // Highest food level first. The sort is stable, so among levels 2, 3 and 3 the first of the 3s,
  // in building order, comes to the front.
  std::ranges::stable_sort(candidates, std::greater{}, [](const Candidate& each) { return each.food->FoodLevel; });
  // Points into `candidates`, which must not change from here on.
  const Candidate* best = candidates.empty() ? nullptr : &candidates.front();
  const auto shown = FindRow<row::Food>(best ? best->food->ID : kNoFoodId);
  if (!shown) return std::nullopt;

  // Starts below zero, so that without adventurers a food level of 0 or more is enough.
  int32_t need = -1;
  for (const auto& risker : PlayerDataManager::S().AllRisker()) need = std::max(need, risker->FoodLevel());
  // Flagged when nothing is made, or when the best falls short of the most demanding adventurer:
  // food of level 2 against a need of 3, for example.
  ValueData row{.Value = app.Item(shown->QualityDesc), .showIcon = !best || best->food->FoodLevel < need ? 1 : 0};
  if (!best) {
    // Without food the title itself tells the reason, and it heads the tip too.
    auto [title, text] = NoFoodTexts();
    row.Title = title;
    row.Desc = title + "^" + text;
    return row;
  }
  // A line without a building is not looked up, and its name in the tip stays empty.
  const auto building = best->line.building_id() == kNoBuilding
                            ? nullptr
                            : PlayerDataManager::S().GetBuildingById(best->line.building_id());
  const auto item = FindRow<row::Item>(best->food->ID);
  row.Title = app.Item("UI_CITY_INFO_FOOD_LEVEL");
  row.Desc = row.Title + "^" +
             app.FormatWord("UI_CITY_INFO_FOOD_LEVEL_TIP", building ? app.Item(building->Config()->Name) : "",
                            item ? app.Item(item->Name) : "");
  return row;
}

// Gives the first reason that holds: no building can make food, the city's level is too low for
// the earliest such building, one is owned but makes none, or one has yet to be built. It relies
// on the caller having found no food line running.
std::pair<std::string, std::string> UICityInfo::NoFoodTexts() const {
  UAppliaction& app = UAppliaction::S();
  struct FoodBuilding {
    Ptr<const row::BuildingData> building;
    int32_t city_level;
  };
  std::vector<FoodBuilding> buildings;
  for (const auto& building : AllRows<row::BuildingData>()) {
    // The functions at level 1 decide whether a building counts as a producing one.
    const auto first = FindBuildingLevel(building->ID, 1);
    if (!first || std::ranges::find(first->FunctionTypes, proto::BFT_Product) == first->FunctionTypes.end()) continue;
    const auto recipes = ConfigMgrHelp::GetBuildingCanProduceRecipe(building->ID);
    // A producing building without any food recipe is no help here.
    if (std::ranges::none_of(recipes, [](const auto& recipe) { return IsFood(recipe->RecipeItemID); })) continue;
    buildings.push_back({building, ConfigMgrHelp::BuildingLevelMinCityLevel(first->ID)});
  }
  std::ranges::stable_sort(buildings, {}, &FoodBuilding::city_level);
  if (buildings.empty()) return {app.Item("UI_CITY_INFO_NOFOOD_BUILD_TITLE"), app.Item("UI_CITY_INFO_NOFOOD_NONE_TXT")};
  // After the sort the front needs the lowest city level. With buildings from levels 4 and 6 and a
  // city at 3, the text names 4.
  if (city_level_ < buildings.front().city_level) {
    return {app.Item("UI_CITY_INFO_NOFOOD_LEVEL_TITLE"),
            app.FormatWord("UI_CITY_INFO_NOFOOD_LEVEL_TEXT", buildings.front().city_level)};
  }
  for (const auto& [id, owned] : PlayerDataManager::S().Buildings()) {
    if (!owned || owned->Config()->EditType != proto::BET_Normal) continue;
    // An owned building that could make food, while none is being made, means that its production
    // stands still.
    if (std::ranges::any_of(buildings, [&](const auto& each) { return each.building->ID == owned->Config()->ID; })) {
      return {app.Item("UI_CITY_INFO_NOFOOD_SHUTDOWN_TITLE"), app.Item("UI_CITY_INFO_NOFOOD_SHUTDOWN_TEXT")};
    }
  }
  return {app.Item("UI_CITY_INFO_NOFOOD_BUILD_TITLE"),
          app.FormatWord("UI_CITY_INFO_NOFOOD_BUILD_TXT", app.Item(buildings.back().building->Name))};
}

std::optional<UICityInfo::ValueData> UICityInfo::FoodSupplyRow() const {
  UAppliaction& app = UAppliaction::S();
  const row::ConstantValue& constants = *Constants();
  Hunger hunger;
  for (const auto& risker : PlayerDataManager::S().AllRisker()) {
    // Every adventurer is counted, but only those below the limit are hungry and add to the sum.
    // With a limit of 60 and values 80, 40 and 20, that is 3 adventurers, 2 hungry and a sum of
    // 60.
    ++hunger.adventurers;
    if (risker->Hunger() >= constants.HUNGER_VALUE_MIN) continue;
    ++hunger.hungry;
    hunger.hunger_sum += risker->Hunger();
  }
  float made = 0;
  // Goes over the lines itself instead of calling ProducingLines, which keeps one line for each
  // item: two lines making the same food must both add to the rate.
  for (const auto& building : BuildingsWith(proto::BFT_Product)) {
    for (const auto& [index, line] : building->ProductionList()) {
      if (line.building_producter_status() != proto::PRODUCTER || !IsFood(line.item_id())) continue;
      made += ProductionRate(line.end_time() - line.start_time());
    }
  }
  const int64_t storage = FoodInStore();
  const FoodSupply supply = JudgeFoodSupply(made, storage, hunger, constants);
  Debuger::Log(
      fmt::format("------->city info begin------ \nfoodStroge = {}\nM = {}\nS = {}\nL = {}\nT = {}\ntype = "
                  "{}\nP = {}\n------->city info end------",
                  storage, supply.M, ToInt(std::trunc(supply.S)), supply.L, ToInt(std::trunc(supply.T)),
                  static_cast<int32_t>(supply.type), supply.P));
  const auto judge = FindFoodNumJudge(AllRows<row::FoodNumJudge>(), supply);
  // Without a matching judge row the column simply lacks this entry.
  if (!judge) return std::nullopt;
  return ValueData{.Title = app.Item("UI_CITY_INFO_FOOD_NUM"),
                   .Value = app.Item(judge->JudgeKey),
                   .showIcon = judge->ShowIcon,
                   .Desc = app.Item(judge->JudgeTipsTitle) + "^" + app.Item(judge->JudgeTipsText)};
}

// `showIcon` keeps its default of 0, so this row never has a flag or a tip, not even with 5
// adventurers and 4 rooms.
UICityInfo::ValueData UICityInfo::HousingRow() const {
  int32_t rooms = 0;
  for (const auto& building : BuildingsWith(proto::BFT_House)) rooms += building->RoomProvide();
  return {.Title = UAppliaction::S().Item("UI_CITY_INFO_ROOM"),
          .Value = UAppliaction::S().FormatWord("UI_Castle_Num_Dot", PlayerDataManager::S().AllRisker().size(), rooms)};
}

}  // namespace game
