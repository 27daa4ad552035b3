/*
 * Fills the tip that stands beside a recipe of the equipment making window, together with its
 * detail panel. SetEquipInfo drives it: it looks up the config rows of the piece, lets
 * SetRewardState work out the map, worker and reward states, and then runs the drawing steps,
 * which read those shared fields and so must come after. The static helpers do the arithmetic and
 * text from their arguments, config rows and player data, without touching a window. The reward
 * cells keep what their last SetInfo gave them and use it when they are clicked.
 */
#include "game/castle/windows/smithy/uui_equip_map_tip.h"

#include <algorithm>

#include "game/castle/production/windows/earning_feedback.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/equip_maps.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ext/quality_colors.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

// The material type whose ID is an item ID. SetMaterial takes any other type as the ID of an
// equipment series.
constexpr int32_t kItemMaterial = 1;
// Marks a make count that brings no reward, and also stands for a reward slot without a reward,
// which SetInfo leaves blank and does not log.
constexpr int32_t kSkipped = -1;
constexpr float kMapIconSize = 32, kRewardIconSize = 48;
constexpr float kBeside = 8;
// The node of the tip's canvas, which the window manager names after the class.
constexpr std::string_view kCanvasName = "UI_UUIEquipMapTip";
constexpr Color kChosenTab = Color::Hex(0x433729);

}  // namespace

REGISTER_WINDOW(UUIEquipMapTip);

// Hooks up the buttons and tabs once. The entry button opens the detail panel on the proficiency
// page if the piece has a map, and on the detail page if not. The tab listeners answer only to a
// tab going on, since ShowPage sets both pages and both tabs in one go.
void UUIEquipMapTip::InitModel() {
  ActiveSelfObject(detail_, false);
  OnClick(entry_, [this] {
    ActiveSelfObject(detail_, true);
    ShowPage(bool(EquipMapData));
  });
  OnClick(detail_close_, SoundID::EQuit, [this] { HideUIEquipMapDetail(); });
  AddListener(*this, tab_proficiency_, [this](bool on) {
    if (on) ShowPage(true);
  });
  AddListener(*this, tab_detail_, [this](bool on) {
    if (on) ShowPage(false);
  });
}

// The detail panel is closed with the window, so the next recipe starts with the tip alone.
void UUIEquipMapTip::OnHide() {
  UUIAutoGenWindow::OnHide();
  ActiveSelfObject(detail_, false);
}

bool UUIEquipMapTip::IsDetailOpen() const { return detail_ && detail_->GetNode().IsActive(); }

void UUIEquipMapTip::HideUIEquipMapDetail() { ActiveSelfObject(detail_, false); }

// Climbs from the node through its parents until one bears the canvas name; the canvas node itself
// counts as well. The match is by name, so kCanvasName must stay equal to the name that the window
// manager gives the canvas.
bool UUIEquipMapTip::Holds(const Node& node) const {
  for (const Node* each = &node; each; each = each->Parent().get()) {
    if (each->Name() == kCanvasName) return true;
  }
  return false;
}

void UUIEquipMapTip::RefreshPos(const Box2& cell) {
  // Only the horizontal place follows the cell. The height is remembered before the move and put
  // back after it, because MoveToScreenPoint is given a full point. A cell whose left edge is at
  // 300 puts the tip at 292 on the screen.
  const float top = tip_bg_->AnchoredPosition().y;
  tip_bg_->MoveToScreenPoint(Vec2(cell.min.x - kBeside, cell.max.y));
  tip_bg_->SetAnchoredPosition(Vec2(tip_bg_->AnchoredPosition().x, top));
}

void UUIEquipMapTip::SetEquipInfo(int32_t equip_id, const Shared<BuildingInfoData>& building) {
  EquipConfig = FindRow<row::Equip>(equip_id);
  ItemConfig = FindRow<row::Item>(equip_id);
  RecipeConfig = FindRow<row::RecipeItem>(equip_id);
  BuildData = building;
  // The steps below dereference all three rows without a check, so a piece that lacks one of them
  // is logged and goes no further.
  if (!EquipConfig || !ItemConfig || !RecipeConfig) {
    return Debuger::LogErrorFormat("Can't Find Item Id :{0}", equip_id);
  }
  // Must run before the drawing steps: they read the map, worker and reward states that it sets.
  SetRewardState();
  ShowTipInfo();
  SetMaterial();
  // The same proficiency is drawn twice, once into the tip and once into the detail panel, through
  // two sets of controls.
  SetEquipMapStateInfo({bonus_, master_, hint_, count_, slider_, made_});
  SetEquipMapStateInfo({p_bonus_, p_master_, p_hint_, p_count_, p_slider_, p_made_});
  SetMaterialDetail();
  SetEquipDetailInfo();
  const bool unlocked = CheckUnlock();
  ActiveSelfObject(lock_, !unlocked);
  // Comes after SetEquipMapStateInfo, which may have just switched the bonus area on; for a locked
  // piece the unlock line takes its place.
  if (!unlocked) {
    ActiveSelfObject(bonus_, false);
    SetText(lock_, GetUnlockDesc(equip_id));
  }
  ActiveSelfObject(tab_proficiency_, bool(EquipMapData));
  // With the panel already open, the page is chosen again, so that a piece without a map does not
  // stay on the proficiency page of the one before.
  if (IsDetailOpen()) ShowPage(bool(EquipMapData));
}

// A piece is unlocked when its ID is in the player's EquipMakeItems. Before a piece is set the
// answer is false.
bool UUIEquipMapTip::CheckUnlock() const {
  return EquipConfig && Contains(PlayerDataManager::S().EquipMakeItems, EquipConfig->ID);
}

// Looks at every make count instead of relying on their order, except that mastery is measured
// against the last entry. With counts 5, 10, 20 and 12 pieces made, reached is 10 and next is 20;
// with 20 made both are 20 and the map is mastered. An empty list gives 0, 0 and not mastered.
UUIEquipMapTip::Progress UUIEquipMapTip::ProgressOf(const row::EquipMap& map, int32_t times) {
  Progress progress;
  std::optional<int32_t> next;
  for (const int32_t step : map.MakeTimes) {
    // Starting from 0, the maximum keeps a skipped entry of -1 from ever counting as a reached
    // reward.
    if (step <= times) progress.reached = std::max(progress.reached, step);
    if (step > times && (!next || step < *next)) next = step;
  }
  const int32_t last = map.MakeTimes.empty() ? 0 : map.MakeTimes.back();
  progress.next = next.value_or(last);
  progress.mastered = last > 0 && times >= last;
  return progress;
}

// Each state counts from the make count before it. With counts 5 and 10 and 7 pieces made, the
// states are {5, 5, 5} and {2, 5, 10}. With 3 made, the second one has a progress of -2, which
// SetInfo draws as an empty bar.
std::vector<std::array<int32_t, 3>> UUIEquipMapTip::RewardStatesOf(const row::EquipMap& map, int32_t times) {
  std::vector<std::array<int32_t, 3>> states;
  for (size_t i = 0; i < map.MakeTimes.size(); ++i) {
    const int32_t need = map.MakeTimes[i];
    if (need == kSkipped) continue;
    // A skipped entry before this one is raised from -1 to 0, or the step would come out one too
    // long.
    const int32_t prev = i == 0 ? 0 : std::max(0, map.MakeTimes[i - 1]);
    states.push_back({std::min(times - prev, need - prev), need - prev, need});
  }
  return states;
}

// A piece without a map leaves EquipMapData and EquipMapConfig null and RewardStates empty, which
// the drawing steps test for. A RiskerId of 0 means that nobody works in the building, or that no
// building was given.
void UUIEquipMapTip::SetRewardState() {
  EquipMapData = PlayerDataManager::S().GetEquipMapDataByEquipId(EquipConfig->ID);
  EquipMapConfig = EquipMapData ? FindRow<row::EquipMap>(EquipMapData->paper_config_id()) : nullptr;
  RiskerId = BuildData ? BuildData->Info().production_risker_id() : 0;
  RewardStates =
      EquipMapConfig ? RewardStatesOf(*EquipMapConfig, EquipMapData->times()) : std::vector<std::array<int32_t, 3>>{};
}

void UUIEquipMapTip::ShowTipInfo() {
  const PlayerDataManager& store = PlayerDataManager::S();
  for (const Ref<Text> name : {Ref<Text>(name_), Ref<Text>(p_name_)}) SetWord(name, ItemConfig->Name);
  for (const Ref<Text> level : {Ref<Text>(level_), Ref<Text>(p_level_)}) {
    SetWord(level, "UI_Building_EquipMake_Level", EquipConfig->LevelLimit);
  }
  // Without a worker there is no make time to work out, so the whole row is hidden.
  const auto worker = RiskerId > 0 ? store.GetRiskerInfoById(RiskerId) : nullptr;
  ActiveSelfObject(time_row_, bool(worker));
  // Only a worker with the LifeRisker job gets a time. For another job the row shows the
  // profession line in its place.
  if (worker && worker->Info().risker_job() == proto::LifeRisker) {
    const float seconds = PlayerDataManager::S().GetRiskerProductTime(RecipeConfig, RiskerId, BuildData);
    SetWord(time_, "UI_Building_EquipMake_Time", ToSecondTimeString(seconds));
  } else if (worker) {
    SetWord(time_, "UI_Building_EquipMake_NeedProfession",
            UITools::GetRiskerProfession(static_cast<int>(worker->Info().risker_job())));
  }
  const int64_t stock = store.GetItemDataNumByConfigId(EquipConfig->ID);
  for (const Ref<Text> text : {Ref<Text>(stock_), Ref<Text>(p_stock_)}) {
    SetWord(text, "UI_Building_EquipMake_Stock", stock);
  }
}

void UUIEquipMapTip::SetMaterial() {
  const PlayerDataManager& store = PlayerDataManager::S();
  const auto reductions = ConfigMgrHelp::GetMaterialReduce(EquipMapConfig, EquipMapData.get());
  const row::RecipeItem& recipe = *RecipeConfig;
  // The two lists are paired by index, so the shorter one sets the number of cells and neither is
  // read past its end.
  const size_t count = std::min(recipe.MaterialIDs.size(), recipe.MaterialNums.size());
  materials_.SetCount(static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    MaterialCell& cell = materials_[static_cast<int>(i)];
    const int32_t id = recipe.MaterialIDs[i];
    int64_t need = recipe.MaterialNums[i];
    int64_t held = 0;
    if (recipe.MaterialType.Or(i, kItemMaterial) == kItemMaterial) {
      UITools::SetItemIcon(cell.icon, id);
      // A grown map can lower what an item material costs: a need of 10 with a reduction of 3 is
      // shown as 7. Series materials are not reduced.
      if (reductions && reductions->contains(id)) need -= reductions->at(id);
      held = store.GetItemDataNumByConfigId(id);
    } else if (const auto series = FindRow<row::EquipSeries>(id)) {
      if (!series->EquipIDs.empty()) UITools::SetItemIcon(cell.icon, series->EquipIDs.front());
      // Any member of the series will do as material, so the stock of all members is added up,
      // while the icon is that of the first.
      for (const int32_t member : series->EquipIDs) held += store.GetItemDataNumByConfigId(member);
    }
    SetText(cell.count, ToNeedNumString(need, held));
  }
}

void UUIEquipMapTip::SetEquipMapStateInfo(const Proficiency& view) {
  // Without a map there is nothing to master. The bonus area goes, and the made count comes from
  // the separate tally of pieces made without a map.
  if (!EquipMapData || !EquipMapConfig) {
    ActiveSelfObject(view.bonus, false);
    SetText(view.made, std::to_string(PlayerDataManager::S().GetEquipNoMapTimes(EquipConfig->ID)));
    return;
  }
  ActiveSelfObject(view.bonus, true);
  const int32_t times = EquipMapData->times();
  const auto [reached, upcoming, mastered] = ProgressOf(*EquipMapConfig, times);
  ActiveSelfObject(view.master, mastered);
  ActiveSelfObject(view.hint, !mastered);
  ActiveSelfObject(view.count, !mastered && upcoming != reached);
  ActiveSelfObject(view.slider, !mastered);
  if (!mastered) {
    SetWord(view.hint, "UI_Building_EquipMake_MakeTimes");
    // Progress is shown within the current step only: 12 made between 10 and 20 gives "2/10" and a
    // bar at 0.2. When both counts are equal, as for a map without make counts, the division would
    // be by zero, so the bar is simply set full.
    if (upcoming != reached) {
      SetText(view.count, std::to_string(times - reached) + "/" + std::to_string(upcoming - reached));
      view.slider->SetValue(static_cast<float>(times - reached) / static_cast<float>(upcoming - reached));
    } else {
      view.slider->SetValue(1);
    }
  }
  SetText(view.made, std::to_string(times));
}

// Fills the reward table of the detail panel. RewardStates has no entry for skipped make counts
// while MapReward keeps its slot, so two indexes run side by side: with counts 5, -1, 20 the
// second state goes with the third reward.
void UUIEquipMapTip::SetMaterialDetail() {
  const bool shows = EquipMapConfig && !RewardStates.empty();
  ActiveSelfObject(rewards_.Root(), shows);
  rewards_.SetCount(shows ? static_cast<int>(RewardStates.size()) : 0);
  if (!shows) return;
  size_t state = 0;
  for (size_t i = 0; i < EquipMapConfig->MakeTimes.size() && state < RewardStates.size(); ++i) {
    if (EquipMapConfig->MakeTimes[i] == kSkipped) continue;
    RewardsLayoutTableModel& cell = rewards_[static_cast<int>(state)];
    cell.SetInfo(RewardStates[state], EquipMapConfig->EquipID, EquipMapConfig->MapReward.Or(i, kSkipped));
    ++state;
  }
}

void UUIEquipMapTip::RewardsLayoutTableModel::OnCreate() {
  // Hooked once for the cell. The handler reads reward_id and MakeNum at the moment of the click,
  // so it follows whatever SetInfo last put there.
  OnClick(button, [this] {
    const auto reward = FindRow<row::EquipMapReward>(reward_id);
    // The texts below need the first parameter, so a reward without parameters opens nothing.
    if (!reward || reward->Param.empty()) return;
    UAppliaction& app = UAppliaction::S();
    const std::string name = ItemLocalName(reward->Param[0]);
    UUISimpleItemInfo::Builder builder;
    switch (static_cast<MapRewardType>(reward->Type)) {
      case MapRewardType::kLessMaterial:
        builder.SetTitle(app.Item("UI_EquipMapReward_Title_1"))
            .SetDesc(app.FormatWord("UI_EquipMapReward_Desc_1", MakeNum, name, reward->Param.Or(1)));
        break;
      case MapRewardType::kBetterEquipment:
        builder.SetTitle(app.Item("UI_EquipMapReward_Title_2"))
            .SetDesc(app.FormatWord("UI_EquipMapReward_Desc_2", MakeNum, name));
        break;
      case MapRewardType::kFurtherMap:
        builder.SetTitle(name).SetDesc(app.FormatWord("UI_EquipMapReward_Desc_3", MakeNum, name));
        break;
      case MapRewardType::kExtraBonus: {
        const auto item = FindRow<row::Item>(reward->Param[0]);
        builder.SetTitle(name).SetDesc(
            app.FormatWord("UI_EquipMapReward_Desc_4", MakeNum, name, item ? app.Item(item->Desc) : ""));
        break;
      }
    }
    UUISimpleItemInfo::Show(Root(), std::move(builder));
  });
}

// Equal make counts leave a step of none, whose bar is full once its count is reached.
void UUIEquipMapTip::RewardsLayoutTableModel::SetInfo(const std::array<int32_t, 3>& state, int32_t equip_id,
                                                      int32_t reward) {
  const auto [progress, step, need] = state;
  MakeNum = need;
  reward_id = reward;
  // A progress of 2 in a step of 5 fills 0.4 of the bar. The clamp turns the negative progress of
  // a step not yet begun into an empty one.
  const float filled = step > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(step), 0.f, 1.f)
                                : (progress >= 0 ? 1.f : 0.f);
  slider->SetValue(filled);
  ActiveSelfObject(finished, filled >= 1);
  SetText(count, std::to_string(need));
  const auto row = FindRow<row::EquipMapReward>(reward);
  // Both marks are cleared first, since the cell may have shown another reward and the paths below
  // only switch on what they need.
  ActiveSelfObject(map_badge, false);
  ActiveSelfObject(frame, false);
  if (!row) {
    if (reward != kSkipped) Debuger::LogErrorFormat("Can't Find EquipMapReward Id :{0}", reward);
    SetText(label, "");
    return;
  }
  SetWord(label, row->Desc);
  icon->SetSprite(ResourcesManager::S().LoadIcon(*row));
  const bool is_map = row->Type == static_cast<int32_t>(MapRewardType::kFurtherMap);
  ActiveSelfObject(map_badge, is_map);
  icon->Rect().SetSize(Vec2(is_map ? kMapIconSize : kRewardIconSize));
  // A better piece gets a frame in the colour of its quality, which takes the item row of the
  // first parameter.
  if (row->Type == static_cast<int32_t>(MapRewardType::kBetterEquipment) && !row->Param.empty()) {
    if (const auto better = FindRow<row::Item>(row->Param[0])) {
      ActiveSelfObject(frame, true);
      frame->SetColor(ItemQualityColor(better->Quality));
    } else {
      Debuger::LogErrorFormat("Can't Find Item Id :{0}", row->Param[0]);
    }
  }
  (void)equip_id;
}

// Only the low end gets a plus sign, and a negative one brings its own minus: base 10 with -2 and
// 5 gives "+8~15", base 1 with -3 and 2 gives "-2~3".
std::string UUIEquipMapTip::PreviewValue(int32_t base, int32_t min, int32_t max) {
  const int32_t low = base + min, high = base + max;
  return (low >= 0 ? "+" : "") + std::to_string(low) + "~" + std::to_string(high);
}

void UUIEquipMapTip::SetEquipDetailInfo() {
  UITools::SetItemIcon(d_icon_, EquipConfig->ID);
  d_frame_->SetColor(ItemQualityColor(ItemConfig->Quality));
  SetWord(d_name_, ItemConfig->Name);
  // A description of "-1" in the table stands for none, just like an empty one.
  const bool has_desc = !ItemConfig->Desc.empty() && ItemConfig->Desc != "-1";
  SetText(d_desc_, has_desc ? UAppliaction::S().Item(ItemConfig->Desc) : "");
  // The piece's own description gets a second line only if it says something other than the
  // item's.
  ActiveSelfObject(d_desc2_, !EquipConfig->Desc.empty() && EquipConfig->Desc != ItemConfig->Desc);
  SetWord(d_desc2_, EquipConfig->Desc);
  SetWord(d_level_, "UI_Building_EquipMake_Level", EquipConfig->LevelLimit);
  const auto set = FindRow<row::EquipSet>(EquipConfig->SetInfo);
  ActiveSelfObject(d_suit_, bool(set));
  if (set) SetWord(d_suit_, set->Name);
  const auto count = FindRow<row::EquipPropertyNumber>(
      [&](const row::EquipPropertyNumber& each) { return each.EquipID == EquipConfig->ID; });
  const auto values = FindRow<row::EquipPropertyValue>(
      [&](const row::EquipPropertyValue& each) { return each.EquipID == EquipConfig->ID; });
  std::vector<std::string> lines;
  // The number of lines is bounded by the count row and by the property types at hand: a
  // FixedNumber of 3 with two types gives two lines. A negative number or a missing row gives
  // none.
  for (size_t i = 0; count && values && i < static_cast<size_t>(std::max(0, count->FixedNumber)) &&
                     i < values->FixedPropertyType.size();
       ++i) {
    lines.push_back(
        UAppliaction::S().Item("Randomability_001") + " " +
        PreviewValue(values->FixedPropertyBase.Or(i), values->FixedPropertyMin.Or(i), values->FixedPropertyMax.Or(i)));
  }
  properties_.SetCount(static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) SetText(properties_[static_cast<int>(i)].text, lines[i]);
}

void UUIEquipMapTip::ShowPage(bool proficiency) {
  ActiveSelfObject(page_proficiency_, proficiency);
  ActiveSelfObject(page_detail_, !proficiency);
  // The page can also change without a tab being touched, through the entry button or a new piece,
  // so the tabs are set here to match it. They are set silently because their listeners lead back
  // to this method.
  tab_proficiency_->SetOnSilently(proficiency);
  tab_detail_->SetOnSilently(!proficiency);
  SetWord(detail_title_,
          proficiency ? "UI_Building_EquipMake_Proficiency_Title" : "UI_Building_EquipMake_EquipDetail_Title");
  tab_proficiency_label_->SetColor(proficiency ? kChosenTab : colors::kWhite);
  tab_detail_label_->SetColor(proficiency ? colors::kWhite : kChosenTab);
}

// Searches for the map whose reward opens this piece. It starts from the pieces that the player
// can make and follows each further map to its piece, which joins the list and is searched in
// turn. If map rewards at 5 and 20 pieces made include this piece's map at 20, the text names 20
// and the piece of that map. If nothing leads here, the text names the city level.
std::string UUIEquipMapTip::GetUnlockDesc(int32_t equip_id) {
  const PlayerDataManager& store = PlayerDataManager::S();
  // A copy, because the search appends to it. The loop goes by index for the same reason: growing
  // the vector would invalidate iterators.
  std::vector<int32_t> list = store.EquipMakeItems;
  int32_t times = 0, by_equip = 0;
  for (size_t k = 0; k < list.size(); ++k) {
    const auto paper = store.GetEquipMapDataByEquipId(list[k]);
    const auto map = paper ? FindRow<row::EquipMap>(paper->paper_config_id()) : nullptr;
    if (!map) continue;
    for (size_t i = 0; i < map->MapReward.size(); ++i) {
      const auto reward = FindRow<row::EquipMapReward>(map->MapReward[i]);
      if (!reward || reward->Type != static_cast<int32_t>(MapRewardType::kFurtherMap) || reward->Param.empty()) {
        continue;
      }
      const auto further = FindRow<row::EquipMap>(reward->Param[0]);
      if (!further) continue;
      if (further->EquipID == equip_id) {
        times = map->MakeTimes.Or(i);
        by_equip = map->EquipID;
        continue;
      }
      const auto recipe = FindRow<row::RecipeItem>(further->EquipID);
      // Pieces whose ShowLevel the player has not reached are not followed. The test for pieces
      // already listed also ends the search when maps lead back to each other.
      if (recipe && recipe->ShowLevel <= store.RoleLevel() && !Contains(list, further->EquipID)) {
        list.push_back(further->EquipID);
      }
    }
  }
  // Stays 0 when no map was found, so this test also separates the two kinds of text.
  if (times >= 1) return UAppliaction::S().FormatWord("UI_EquipMake_TimesOpen", times, ItemLocalName(by_equip));
  const auto recipe = FindRow<row::RecipeItem>(equip_id);
  return UAppliaction::S().FormatWord("UI_EquipMake_CityLvOpen", recipe ? recipe->CityLevel : 0);
}

}  // namespace game
