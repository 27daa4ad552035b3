// The production lines of the panel: a row for each line and one that buys another, the recipe dropped on them, the
// timers, finishing early, collecting and the tip of a line.
#include "engine/canvas/ui.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_message_box_frame.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {

// Run by the clear button of a line's tip, after the panel has been hidden.
void OpenWarehouse();

namespace {

// SetBuyItem shows the coin for a price in this item and the gem for one in any other.
constexpr int32_t kFirstCostIconItem = 1001;
constexpr float kTipRise = 25;
constexpr std::string_view kStoppedTint = "FF3D6BFF";

// Depends on the numeric order of the enum: whatever is numbered above PRODUCTER counts as
// stopped, so a status added there gets the stopped tint and text too.
bool IsStopped(proto::BuildingProducterStatus status) { return status > proto::PRODUCTER; }

// Goes from the recipe to the item it makes and then to that item's name. If either row is
// missing, the name is empty.
std::string ProductName(int32_t recipe_id) {
  const auto recipe = FindRow<row::RecipeItem>(recipe_id);
  const auto item = recipe ? FindRow<row::Item>(recipe->RecipeItemID) : nullptr;
  return item ? UAppliaction::S().Item(item->Name) : "";
}

Ref<Node> MakeProductIcon(int32_t recipe_id, UiRect& holder) {
  const auto recipe = FindRow<row::RecipeItem>(recipe_id);
  const auto item = recipe ? FindRow<row::Item>(recipe->RecipeItemID) : nullptr;
  if (!item) return nullptr;
  const Ref<Node> icon = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), holder.GetNode());
  if (icon) icon->Get<UiRect>()->Stretch({Vec2(0), Vec2(0)});
  return icon;
}

int32_t MainWarehouseCount() { return PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN); }

}  // namespace

// A row.

void UIBuildingView::LineRow::OnCreate() {
  // The row's index is read at the time of the click, and panel is tested because RefProduce sets
  // it only after the row has been created.
  OnClick(collect, SoundID::EClick, [this] {
    if (panel) panel->OnClickCollect(Index());
  });
  OnClick(btn_quick, SoundID::EUI_ZuanShi, [this] {
    if (panel) panel->OnClickQuickBtn(Index());
  });
  OnClick(btn_buy, SoundID::EQuickComplete, [this] {
    if (panel) panel->OnClickBuyLine();
  });
  OnMouseSingleClick(*this, img_goods, [this] {
    if (panel) panel->CallBackClickSlot(*this);
  });
  // Keeps the list of rows under the pointer, numbered from 1. CallBackDragGoodsMove adds -1 to
  // the same list for a pointer outside the drag area, and CallBackDragGoodsEnd reads it to tell
  // whether the drop counts.
  OnMouseEnter(*this, img_goods, [this](PoniterEvent state, PointerEvent&) {
    if (!panel) return;
    auto& entered = panel->enter_first_goods_list_;
    if (state == PoniterEvent::eEnter) {
      entered.push_back(Index() + 1);
    } else {
      std::erase(entered, Index() + 1);
    }
  });
}

Ptr<const proto::BuildingProductionInfo> UIBuildingView::LineRow::Line() const {
  if (!buildingInfoData) return nullptr;
  const auto& lines = buildingInfoData->ProductionList();
  const auto found = lines.find(Index() + 1);
  return found == lines.end() ? nullptr : &found->second;
}

float UIBuildingView::LineRow::RemainSeconds() const {
  const auto line = Line();
  if (!line || TimerManager::S().IsTimeOut(line->end_time())) return 0;
  return TimerManager::S().SecondsUntil(line->end_time());
}

float UIBuildingView::LineRow::TotalSeconds() const {
  const auto line = Line();
  if (!line || TimerManager::S().IsTimeOut(line->end_time())) return 0;
  // The times are in milliseconds: a start and end 95000 apart give 95 seconds. Once the line has
  // ended the total is 0, which SetTimeInfo shows as a full bar.
  return static_cast<float>(line->end_time() - line->start_time()) / 1000.f;
}

void UIBuildingView::LineRow::SetItemBuyState() {
  ActiveSelfObject(first, !IsBuyItem);
  ActiveSelfObject(btn_buy, IsBuyItem);
}

// Redraws the whole row from a line. With null only the stored copy and the stock count are
// renewed, and the visible parts stay as they were.
void UIBuildingView::LineRow::RefData(Ptr<const proto::BuildingProductionInfo> line) {
  ProduceData = line ? std::optional(*line) : std::nullopt;
  // The stock as of this refresh. OnClickCollect later subtracts it from the stock after
  // collecting to show how much came in.
  _prestorageNum = MainWarehouseCount();
  if (!line) return;
  const proto::BuildingProducterStatus status = line->building_producter_status();
  SetTimeInfo(status);
  SetBtnQuick(status);
  SetStopProductState(status);
  SetProductGoods();
}

void UIBuildingView::LineRow::SetTimeInfo(proto::BuildingProducterStatus status) {
  const float remaining = RemainSeconds();
  const bool shows = status == proto::PRODUCTER && remaining > 0;
  ActiveSelfObject(img_time, shows);
  ActiveSelfObject(text_time, shows);
  const std::string text = ToSecondTimeString(remaining);
  SetText(text_time, text);
  const float total = TotalSeconds();
  // Rounds the remaining time down so that the bar moves once a second. With 14.6 of 60 seconds
  // left it stands at 1 - 14 / 60, about 0.77. A total of 0 would divide by zero, so the bar is
  // set to full.
  time_slider->SetValue(total > 0 ? 1 - std::floor(remaining) / total : 1);
  // Keeps an open tip counting down, but only if it belongs to this row and CallBackClickSlot gave
  // it a remaining time.
  if (panel && panel->cur_tips_index_ == Index() && panel->update_time_desc_) {
    panel->UpdateTipDesc(UAppliaction::S().FormatWord("UI_Produce_Goods_Tips_Remaining", text));
  }
  LastTime = remaining;
  // RefTimeStr compares this with the next status to choose between a light and a full refresh.
  LastStatus = status;
}

// Chooses between collecting and finishing early, which never show together. A line that has ended
// with a product offers collecting; one still being made offers the quick button with its price in
// diamonds.
void UIBuildingView::LineRow::SetBtnQuick(proto::BuildingProducterStatus status) {
  const auto line = Line();
  if (!line) return;
  const bool ended = TimerManager::S().IsTimeOut(line->end_time());
  const bool making = status == proto::PRODUCTER || status == proto::PRODUCTER_COMPLETE;
  const bool collectable = ended && making && line->item_id() > 0;
  const int32_t cost =
      ended ? 0 : PlayerDataManager::S().QuickCompletDiamondCost(line->end_time(), 0, 0, line->item_id());
  ActiveParentObject(collect, collectable);
  ActiveSelfObject(btn_quick, making && !collectable);
  SetText(text_cost, std::to_string(cost));
}

void UIBuildingView::LineRow::SetStopProductState(proto::BuildingProducterStatus status) {
  ActiveSelfObject(img_state, IsStopped(status));
  if (!IsStopped(status)) {
    // Takes back the tint that an earlier stop may have left on the row.
    img_bg->SetColor(colors::kWhite);
    return;
  }
  SetText(text_state, ConfigMgrHelp::GetGoodsProduceState(status));
  SetColor(img_bg, kStoppedTint);
}

void UIBuildingView::LineRow::SetProductGoods() {
  const auto line = Line();
  const int32_t item_id = line ? line->item_id() : 0;
  // This runs on each full refresh, so the icon is made anew only when the recipe has changed.
  if (firstItemId != item_id) {
    if (icon) icon->Destroy();
    icon = item_id >= 1 ? MakeProductIcon(item_id, *img_goods) : nullptr;
    GoodsName = item_id >= 1 ? ProductName(item_id) : "";
    firstItemId = item_id;
  }
  // Both values mean an empty row: 0 comes from a line without a recipe, -1 from PlayStorageAnim
  // after it has removed the icon.
  ActiveSelfObject(empty_desc, firstItemId == -1 || firstItemId == 0);
}

// The repeated refresh of a row. While the status stays the same only the timer and buttons are
// updated; a new status redraws the row and the panel's warning. Without a worker nothing is
// touched.
void UIBuildingView::LineRow::RefTimeStr(const proto::BuildingProductionInfo& line, bool force_hide) {
  if (!_riskerData) return;
  if (line.building_producter_status() == LastStatus) {
    SetTimeInfo(line.building_producter_status());
    SetBtnQuick(line.building_producter_status());
  } else {
    RefData(&line);
    if (panel) panel->RefWaringTip();
  }
  // Has to come last, since the refresh above may just have switched these three on.
  if (!force_hide) return;
  ActiveSelfObject(img_time, false);
  ActiveSelfObject(text_time, false);
  ActiveSelfObject(btn_quick, false);
}

// Shows how much reached the warehouse and empties the row. With 40 stored before and 43 now, the
// tip shows 3.
void UIBuildingView::LineRow::PlayStorageAnim(int32_t stored_before) {
  if (!canAnimate || !ProduceData) return;
  canAnimate = false;
  if (icon) {
    if (img_goods->GetNode().IsActive()) {
      UUICommonCollect::ShowCollectTip(firstItemId, MainWarehouseCount() - stored_before,
                                       first->Rect().ScreenBox().Center());
    }
    icon->Destroy();
    icon = nullptr;
    // No recipe has this number, so the next SetProductGoods builds the icon again even if the
    // line goes on with the same recipe.
    firstItemId = -1;
  }
  canAnimate = true;
}

// The rows.

void UIBuildingView::RefProduce() {
  // Rebuilds all rows from the building's production list, then refreshes what depends on them.
  // Most changes to the lines end here.
  if (!is_show_obj_goods_line_ || !building_data_) return;
  recognizer_.SetBuildingView(building_id_);
  // The new lines must be counted before SaveState, which records the present state as seen.
  const int32_t new_lines = std::max(0, recognizer_.NewCount());
  recognizer_.SaveState();
  ActiveSelfObject(obj_goods_, true);
  const int lines = static_cast<int>(building_data_->ProductionList().size());
  const auto product = building_data_->LevelFuns()->Product;
  const int most = ConfigMgrHelp::GetProductSlotNum(product);
  // One more row than there are lines, for buying, until the limit is reached. With 3 lines of at
  // most 5 there are 4 rows and the last one buys; with 5 of 5 there are 5 rows and none does.
  const int rows = lines < most ? lines + 1 : lines;
  lines_.SetCount(0);
  lines_.SetCount(rows);
  for (int i = 0; i < rows; ++i) {
    LineRow& row = lines_[i];
    // These fields come before the refresh calls below: Line() reads buildingInfoData, and
    // SetItemBuyState reads IsBuyItem.
    row.panel = this;
    row._riskerData = working_risker_;
    row.buildingInfoData = building_data_;
    row.IsBuyItem = lines < most && i == rows - 1;
    // New lines are the last ones: with 5 lines of which 2 are new, rows 3 and 4 get the mark. The
    // first test keeps it off the buying row.
    ActiveSelfObject(row.img_new_func, i < lines && i >= lines - new_lines);
    row.SetItemBuyState();
    row.RefData(row.Line());
    if (row.IsBuyItem) SetBuyItem(row);
  }
  // Runs after the rows are filled, because it hides the timers that RefData may have shown on
  // lines still waiting their turn.
  RefreshSlotState();
  RefDragTips();
  RefWaringTip();
  RefRiskerData();
}

// Lets callers pass on any building's change: it is ignored unless this panel shows that building
// with its lines visible.
void UIBuildingView::RefeshProductionLine(int64_t building_id) {
  if (building_id == building_id_ && obj_goods_ && obj_goods_->GetNode().IsActive()) RefProduce();
}

void UIBuildingView::RefreshSlotState() {
  if (!building_data_ || !obj_goods_ || !obj_goods_->GetNode().IsActive()) return;
  bool running = false;
  for (const auto& [index, line] : building_data_->ProductionList()) {
    const Ref<LineRow> row = lines_.Item(index - 1);
    if (!row || row->IsBuyItem) continue;
    if (running) {
      row->RefTimeStr(line, true);
      continue;
    }
    if (!TimerManager::S().IsTimeOut(line.end_time())) running = true;
    row->RefTimeStr(line, false);
  }
}

// The row the next recipe goes to: an actual line, in the NORMAL status and with no recipe on it.
// Null when each line is taken.
Ref<UIBuildingView::LineRow> UIBuildingView::FirstIdleRow() const {
  for (LineRow& row : lines_) {
    const auto line = row.Line();
    if (!row.IsBuyItem && line && line->building_producter_status() == proto::NORMAL && line->item_id() <= 0) {
      return &row;
    }
  }
  return nullptr;
}

// Dropping a recipe.

void UIBuildingView::StopHighlight() {
  if (!highlighted_) return;
  // The highlight tween loops without end, so it has to be killed, and the scale is put back
  // because it may have been stopped in mid-swing.
  KillTweens(highlighted_->first->GetNode());
  highlighted_->first->GetNode().SetLocalScale(Vec3(1));
  ActiveSelfObject(highlighted_->high_img_bg, false);
  highlighted_ = nullptr;
}

void UIBuildingView::HidePreview() {
  if (!preview_) return;
  // The row under the preview is found through the preview's parents, so its empty hint has to be
  // restored before the preview is destroyed.
  if (const auto row = preview_->GetInParents<UiRect>()) {
    for (LineRow& each : lines_) {
      if (&each.img_goods->GetNode() == &row->GetNode()) ActiveSelfObject(each.empty_desc, true);
    }
  }
  preview_->Destroy();
  preview_ = nullptr;
}

// Marks the row that would take the recipe. A highlight left from an earlier drag is cleared
// first, and without a worker nothing is marked.
void UIBuildingView::CallBackDragGoodsStart() {
  StopHighlight();
  if (!working_risker_) return;
  highlighted_ = FirstIdleRow();
  if (!highlighted_) return;
  ActiveSelfObject(highlighted_->high_img_bg, true);
  PunchScale(highlighted_->first->GetNode(), {.offset = Vec3(0.2f, 0.2f, 0), .swings_per_second = 2}, 1).SetLoops(-1);
}

// Keeps -1 in the list of entered rows while the pointer is outside the drag area. It is added
// once at most, however many moves are reported, and taken out when the pointer comes back.
void UIBuildingView::CallBackDragGoodsMove(Vec2 pointer) {
  const bool inside = drag_area_->ContainsScreenPoint(pointer);
  const bool outside_listed = std::ranges::find(enter_first_goods_list_, -1) != enter_first_goods_list_.end();
  if (!inside && !outside_listed) enter_first_goods_list_.push_back(-1);
  if (inside) {
    std::erase(enter_first_goods_list_, -1);
    HidePreview();
  }
}

void UIBuildingView::CallBackDragGoodsEnd(int button_index, int32_t recipe_id) {
  StopHighlight();
  HidePreview();
  // Takes the list and empties it in one step, so the early returns below cannot leave entries for
  // the next drag.
  const std::vector<int> entered = std::exchange(enter_first_goods_list_, {});
  if (!working_risker_) {
    Notice("UI_Produce_State_NoRisker");
    return;
  }
  // Empty means the pointer was last inside the drag area and over no row, which cancels the drop.
  // Any entry counts, also the -1 for outside.
  if (entered.empty()) return;
  AudioMgr::S().PlaySound(SoundID::EDragProductInGrid);
  // The recipe goes to the first idle line, whichever row the pointer was over. It is looked up
  // again here, as the lines may have changed since the drag began.
  const Ref<LineRow> target = FirstIdleRow();
  if (!target) return;
  PunchScale(target->first->GetNode(), {.offset = Vec3(0.2f, 0.2f, 0), .swings_per_second = 12}, 0.4f);
  if (const auto line = target->Line()) StartRecipe(recipe_id, *line);
}

// Nor does a building at work on its upgrade start a recipe, also when its worker stayed on.
void UIBuildingView::StartRecipe(int32_t recipe_id, const proto::BuildingProductionInfo& line) {
  // The building's state is tested first, so that a player whose building is at work is not
  // offered materials to buy. If the second test fails on a shortage, its dialog carries on from
  // there.
  if (!RefusedWhileAtWork() && CheckMaterialEnough(recipe_id, line)) RequestProduceNewGoods(recipe_id, line.index());
}

// True means production can start at once. On a shortage it returns false and opens a dialog that
// buys what is missing and then requests the production itself, so the caller must not request it
// as well.
bool UIBuildingView::CheckMaterialEnough(int32_t recipe_id, const proto::BuildingProductionInfo& line) {
  const auto recipe = FindRow<row::RecipeItem>(recipe_id);
  if (!recipe) {
    Debuger::LogErrorFormat("EquipP{0} lack ReciptItem config", recipe_id);
    return false;
  }
  const UUIAssetNotEnoughTip::Assets missing = MaterialShortage(*recipe);
  if (missing.empty()) return true;
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return false;
  // The index is copied because the line may have been replaced by the time the player confirms.
  const int32_t index = line.index();
  tip->SetNotEnoughAssets(missing).SetBtnSureCallback(
      [window = Ref(this), missing, recipe_id, index, building = building_id_] {
        proto::C2S_DiamondBuyItem buy;
        for (const auto& [item, count] : missing) {
          buy.add_item_id(item);
          buy.add_count(static_cast<int32_t>(count));
        }
        buy.set_building_id(building);
        buy.set_index(index - 1);
        Call(buy, [](const proto::S2C_DiamondBuyItem&) {});
        // Called after the purchase so that the production request follows it. If the panel has
        // been closed by then, only the purchase is made.
        if (window) window->RequestProduceNewGoods(recipe_id, index);
      },
      missing);
  tip->ShowAsConfirm(/*auto_close=*/true);
  return false;
}

// An item counts the player's stock of it. A series of equipment counts every piece of it, and a shortage is bought as
// the series' first piece; an unknown series is none owned, bought as itself.
UUIAssetNotEnoughTip::Assets UIBuildingView::MaterialShortage(const row::RecipeItem& recipe) {
  const PlayerDataManager& store = PlayerDataManager::S();
  UUIAssetNotEnoughTip::Assets missing;
  // Stops at the shorter of the two lists, so a material without an amount is passed over.
  for (size_t k = 0; k < recipe.MaterialIDs.size() && k < recipe.MaterialNums.size(); ++k) {
    // A material without a type of its own is taken as an item, type 1. With a type other than 1
    // or 2 nothing counts as owned, and the whole amount is missing.
    const int32_t type = recipe.MaterialType.Or(k, 1);
    int32_t key = recipe.MaterialIDs[k];
    int64_t owned = 0;
    if (type == 1) {
      owned = store.GetItemNumByType(key);
    } else if (type == 2) {
      if (const auto series = FindRow<row::EquipSeries>(key)) {
        for (const int32_t equip : series->EquipIDs) owned += store.GetItemNumByType(equip);
        if (!series->EquipIDs.empty()) key = series->EquipIDs.front();
      }
    }
    // Needing 5 with 3 owned adds 2. The amounts are summed because two materials can end up under
    // the same key.
    if (recipe.MaterialNums[k] > owned) missing[key] += recipe.MaterialNums[k] - owned;
  }
  return missing;
}

// Asks the server to make the recipe on a line, counted from 1. Nothing is changed locally until
// the reply brings the line's new state.
void UIBuildingView::RequestProduceNewGoods(int32_t recipe_id, int32_t line_index) {
  proto::C2S_ProductionItem request;
  request.set_building_id(building_id_);
  request.set_index(line_index);
  request.set_item_id(recipe_id);
  request.set_is_remove_product_item(false);
  Call(request, [window = Ref(this), building_id = building_id_, recipe_id](const proto::S2C_ProductionItem& reply) {
    if (!IsOk(reply.code()) || !reply.has_building_production_info()) return;
    const proto::BuildingProductionInfo& line = reply.building_production_info();
    if (line.index() < 1) return;
    const auto building = PlayerDataManager::S().GetBuildingById(building_id);
    if (!building) return;
    // If the panel still shows this building, its rows are updated along with the data. If it was
    // closed or moved on to another building, only the data is.
    if (window && window->building_id_ == building_id) {
      window->ProduceChangeSuccess(line);
    } else {
      building->UpdateProduct(line);
    }
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::BeginProduceItem, {recipe_id});
    if (line.risker_id() != 0) {
      RecentManager::S().AddRecent(MakeShared<RecentDragInProduct>(line.risker_id(), building_id));
    }
    if (window) window->RefWaringTip();
  });
}

// Takes over a line's new state. The old state is compared first, for the notice and the recent
// list, and only then overwritten.
void UIBuildingView::ProduceChangeSuccess(const proto::BuildingProductionInfo& line) {
  const Ref<LineRow> row = lines_.Item(line.index() - 1);
  const auto old = row ? row->Line() : nullptr;
  // The notice about the coming product appears only if the line had the same next item before, so
  // not when one is newly set.
  if (old && old->next_item_id() == line.next_item_id() && line.next_item_id() >= 1) {
    const auto item = FindRow<row::Item>(line.next_item_id());
    if (item) {
      UUITipDrawer::S().ShowNotify(
          UAppliaction::S().FormatWord("UI_Produce_Goods_WouldProduct", UAppliaction::S().Item(item->Name)));
    } else {
      Debuger::LogErrorFormat("item id {0} is not exit!", line.next_item_id());
    }
  }
  // Work counts as recent only if this line really changed and no other line is already at the
  // same recipe in the same status.
  const bool same_elsewhere = std::ranges::any_of(building_data_->ProductionList(), [&](const auto& entry) {
    return entry.first != line.index() && entry.second.item_id() == line.item_id() &&
           entry.second.building_producter_status() == line.building_producter_status();
  });
  const bool changed =
      !old || old->building_producter_status() != line.building_producter_status() || old->item_id() != line.item_id();
  if (!same_elsewhere && changed) {
    RecentManager::S().AddRecent(MakeShared<RecentWorking>(line.risker_id(), building_id_));
  }
  // Must stay below the comparisons: old points into the list that this call updates.
  building_data_->UpdateProduct(line);
  if (row) row->RefData(row->Line());
  RefProduce();
  RefWaringTip();
}

// Finishing early and collecting.

void UIBuildingView::OnClickQuickBtn(int row_index) {
  ActiveSelfObject(obj_goods_mat_, false);
  ActiveSelfObject(slot_tip_, false);
  // Stops the countdown text of the tip that has just been hidden.
  update_time_desc_ = false;
  const Ref<LineRow> row = lines_.Item(row_index);
  const auto line = row ? row->Line() : nullptr;
  if (!line) return;
  const int32_t cost = TimerManager::S().IsTimeOut(line->end_time())
                           ? 0
                           : PlayerDataManager::S().QuickCompletDiamondCost(line->end_time(), 0, 0, line->item_id());
  // With nothing to pay there is nothing to confirm, so the dialog is skipped.
  if (cost == 0) return CallBackQuickCompleteProduceGoods(row_index);
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      UAppliaction::S().Item("UI_Produce_Speed_Up_Title"),
      UAppliaction::S().FormatWord(UAppliaction::CountKey("UI_Produce_Speed_Up_Desc", cost), cost),
      UAppliaction::S().FormatWord("UI_AssetNotEnough_Start_WithParam", cost),
      [window = Ref(this), row_index, cost] {
        // The diamonds are checked at the moment of confirming, since the player may have spent
        // some while the dialog was open.
        if (UUIAssetNotEnoughTip::CheckDiamond(cost) && window) window->CallBackQuickCompleteProduceGoods(row_index);
      },
      -1);
}

void UIBuildingView::CallBackQuickCompleteProduceGoods(int row_index) {
  const Ref<LineRow> row = lines_.Item(row_index);
  const auto line = row ? row->Line() : nullptr;
  if (!line) return;
  // The line may have changed while the finish was being confirmed: a product that got done meanwhile is collected
  // as it stands, for nothing, and one that no longer runs is left alone.
  if (line->item_id() <= 0 || line->building_producter_status() != proto::PRODUCTER) return RefProduce();
  if (TimerManager::S().IsTimeOut(line->end_time())) return OnClickCollect(row_index);
  // The name and the stock are read before the request, because the reply comes when the line may
  // hold something else and the product is already stored.
  const std::string name = ProductName(line->item_id());
  const int32_t stored_before = MainWarehouseCount();
  proto::C2S_FinishProductionItem request;
  request.set_building_id(building_id_);
  request.set_index(line->index());
  Call(request, [window = Ref(this), building_id = building_id_, name,
                 stored_before](const proto::S2C_FinishProductionItem& reply) {
    if (!IsOk(reply.code()) || reply.building_production_info().empty()) return;
    // The count, then the name, as every notice of this text has them: "Received 1 × Carrot".
    UUITipDrawer::S().ShowNotify(
        UAppliaction::S().FormatWord("UI_BUILDING_VIEW_QUICK_PRODUCE_TIP", std::max(1, reply.count()), name));
    const auto& lines = reply.building_production_info();
    // The first line's building stands for the whole reply, which is dropped if it is not the
    // building asked about.
    const int64_t owner = lines[0].building_id();
    if (owner != building_id) return;
    // The data is updated before the window is looked at, so the result is kept even if the panel
    // was closed or shows another building.
    PlayerDataManager::S().AddBuildingProduceInfo(owner, lines, false);
    if (lines[0].risker_id() != 0)
      RecentManager::S().AddRecent(MakeShared<RecentSpeedProduct>(lines[0].risker_id(), owner));
    if (!window || window->building_id_ != building_id) return;
    for (const auto& line : lines) {
      if (const Ref<LineRow> shown = window->lines_.Item(line.index() - 1)) {
        // Has to run before RefData, which would replace the icon and recipe number that the
        // animation still needs.
        shown->PlayStorageAnim(stored_before);
        shown->RefData(&line);
      }
    }
    window->RefProduce();
  });
}

// Asks for the line's product by its number, so row 0 sends 1, and replaces the building's lines
// with those in the reply.
void UIBuildingView::OnClickCollect(int row_index) {
  const Ref<LineRow> row = lines_.Item(row_index);
  if (!row) return;
  proto::C2S_QueryBuildingProductList request;
  request.set_building_id(building_id_);
  request.set_index(row_index + 1);
  Call(request,
       [window = Ref(this), row, building_id = building_id_](const proto::S2C_QueryBuildingProductList& reply) {
         if (!IsOk(reply.code())) return;
         // Uses the stock noted at the row's last refresh. The row is tested because the rows may
         // have been rebuilt since the click.
         if (row) row->PlayStorageAnim(row->_prestorageNum);
         const auto building = PlayerDataManager::S().GetBuildingById(building_id);
         if (!building) return;
         Records<proto::BuildingProductionInfo> own;
         for (const auto& line : reply.building_production_infos()) {
           // Keeps only lines of this building with a valid number, as they are counted from 1.
           if (line.building_id() == building_id && line.index() >= 1) *own.Add() = line;
         }
         // An empty result leaves the present lines in place, where setting it would wipe them
         // all.
         if (!own.empty()) building->SetProduceList(own);
         if (window) window->RefeshProductionLine(building_id);
       });
}

// The tip of a line.

void UIBuildingView::CallBackClickSlot(LineRow& row) {
  const auto line = row.Line();
  if (!line) return;
  // Counted from 0 to match the row's Index(), which SetTimeInfo compares it with. The countdown
  // is off until the branch below that shows a remaining time turns it on.
  cur_tips_index_ = line->index() - 1;
  update_time_desc_ = false;
  // An empty line gets only the hint to drag a recipe in. The missing title also keeps the tip's
  // buttons hidden.
  if (row.firstItemId < 1) {
    return ShowDescTip(row, "", UAppliaction::S().Item("UI_Building_DragIn_ToProduce"), false, {});
  }
  proto::BuildingProducterStatus status = line->building_producter_status();
  std::string text = ConfigMgrHelp::GetGoodsProduceTips(status);
  // A line whose start time has passed shows its countdown. One that is set to produce but has yet
  // to start gets the plain text of the next branch.
  if (status == proto::PRODUCTER && TimerManager::S().IsTimeOut(line->start_time())) {
    text = UAppliaction::S().FormatWord("UI_Produce_Goods_Tips_Remaining",
                                        ToSecondTimeString(building_data_->GetRemainTime(*line)));
    update_time_desc_ = true;
  } else if (status == proto::PRODUCTER) {
    text = UAppliaction::S().Item("UI_Produce_Goods_Tips_Normal");
  }
  std::vector<std::pair<int32_t, int64_t>> missing;
  for (const auto& need : ConfigMgrHelp::GetProductMatericalsById(row.firstItemId)) {
    if (PlayerDataManager::S().GetItemNumByType(need.matericalId) < need.matericalNum) {
      // Holds the full amount needed, not the shortfall. That is enough here, since ShowDescTip
      // only asks whether the list is empty; StartRecipe works out the shortage itself.
      missing.emplace_back(need.matericalId, need.matericalNum);
    }
  }
  ShowDescTip(row, ProductName(row.firstItemId), text, status == proto::PRODUCTER, missing);
}

void UIBuildingView::ShowDescTip(LineRow& row, std::string title, std::string text, bool producing,
                                 const std::vector<std::pair<int32_t, int64_t>>& missing) {
  ActiveSelfObject(slot_tip_, true);
  ActiveSelfObject(obj_goods_mat_, false);
  SetWord(game::FindChild<Text>(clear_bt_, "Text"), "UI_BUILDING_Slot_Clear");
  SetWord(game::FindChild<Text>(buy_btn_, "Text"), "UI_BUILDING_Slot_Buy");
  SetWord(game::FindChild<Text>(assign_btn_, "Text"), "UI_BUILDING_Slot_Assign");
  SetWord(game::FindChild<Text>(gain_btn_, "Text"), "UI_BUILDING_Slot_Collect");
  for (const Ref<Button> button :
       {Ref<Button>(clear_bt_), Ref<Button>(buy_btn_), Ref<Button>(assign_btn_), Ref<Button>(gain_btn_)}) {
    ActiveSelfObject(button, false);
    // The buttons are shared by the tips of all rows. Without this, handlers from earlier tips
    // would pile up and one click would run them all.
    button->clicked.DisconnectAll();
  }
  ActiveSelfObject(tip_title_, !title.empty());
  SetText(tip_title_, title);
  SetText(tip_desc_, text);
  const auto line = row.Line();
  // The buttons are for a line that has a recipe but is not producing; the switch below picks
  // which one is shown.
  ActiveSelfObject(tip_buttons_, !title.empty() && !producing);
  switch (line ? line->building_producter_status() : proto::NORMAL) {
    case proto::KNAPSACK_FULL:
      ActiveSelfObject(clear_bt_, true);
      OnClick(clear_bt_, SoundID::EClick, [this] {
        HideWindow();
        OpenWarehouse();
      });
      break;
    case proto::NOT_RISKER:
      ActiveSelfObject(assign_btn_, true);
      OnClick(assign_btn_, SoundID::EClick, [this] {
        AssignRisker(true);
        ActiveSelfObject(slot_tip_, false);
      });
      break;
    default:
      if (missing.empty() || !line) break;
      ActiveSelfObject(buy_btn_, true);
      // The recipe and the line are copied, as the row may be rebuilt before the click.
      OnClick(buy_btn_, SoundID::EClick, [this, recipe = row.firstItemId, copy = *line] {
        StartRecipe(recipe, copy);
        ActiveSelfObject(slot_tip_, false);
      });
      break;
  }
  slot_tip_->GetNode().SetPosition(row.img_goods->GetNode().Position());
  // Lifts the tip from the middle of the icon to above its top edge: for a height of 80 that is 40
  // + 25 = 65.
  slot_tip_->SetAnchoredPosition(slot_tip_->AnchoredPosition() + Vec2(0, row.img_goods->Height() / 2 + kTipRise));
}

void UIBuildingView::UpdateTipDesc(const std::string& text) {
  if (slot_tip_ && slot_tip_->GetNode().IsActive() && update_time_desc_) SetText(tip_desc_, text);
}

// Hiding also ends the countdown, so the next timer refresh does not write into the tip.
void UIBuildingView::SetTipGroup(bool show) {
  ActiveSelfObject(slot_tip_, show);
  if (!show) update_time_desc_ = false;
  ActiveSelfObject(obj_goods_mat_, false);
}

// Buying a line.

void UIBuildingView::SetBuyItem(LineRow& row) {
  proto::C2S_QueryOpenProductionLineCost request;
  request.set_building_id(building_id_);
  // RefProduce may have rebuilt the rows before the price arrives, so the row is held as a Ref and
  // tested.
  Call(request, [row = Ref<LineRow>(&row)](const proto::S2C_QueryOpenProductionLineCost& reply) {
    if (!IsOk(reply.code()) || !row) return;
    row->costType = reply.item_id();
    row->img_cost->LoadSprite(reply.item_id() == kFirstCostIconItem ? "🪙" : "💎");
    SetText(row->txt_buy_cost, std::to_string(reply.item_count()));
  });
}

// A building at work on its upgrade takes no new line, worker or recipe until it is back in use; the window says so.
bool UIBuildingView::RefusedWhileAtWork() const {
  // DEFAULT is the status of a building in use. Without a building this returns false as well, so
  // callers have to test for one themselves.
  if (!building_data_ || building_data_->GetBuildingStatus() == proto::DEFAULT) return false;
  UUITipDrawer::S().ShowNotifyWord("UI_BuildingFunction_Upgrading");
  return true;
}

void UIBuildingView::OnClickBuyLine() {
  ActiveSelfObject(obj_goods_mat_, false);
  if (!building_data_ || !building_data_->LevelFuns()->Product || RefusedWhileAtWork()) return;
  const row::BuildingProduct& product = *building_data_->LevelFuns()->Product;
  const int lines = static_cast<int>(building_data_->ProductionList().size());
  // The price depends on how many lines were added to the original ones: 4 lines with 2 original
  // ones give step 2. The lower bound keeps the step from going negative.
  const auto price = ConfigMgrHelp::GetBuySlotCostItem(product, std::max(0, lines - product.OriginProductSlot));
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
  tip->SureUseDiamond(price.matericalNum, "UI_Produce_Buy_Slot_Title", "UI_Produce_Buy_Slot")
      .SetBtnSureCallback(
          [window = Ref(this)] {
            if (window) window->ReqBuyGoodsProductionLine();
          },
          int64_t{price.matericalNum});
  tip->ShowAsConfirm(/*auto_close=*/true);
}

void UIBuildingView::ReqBuyGoodsProductionLine() {
  // Tested again because an upgrade may have begun while the purchase was being confirmed.
  if (RefusedWhileAtWork()) return;
  proto::C2S_AddProductionLine request;
  request.set_building_id(building_id_);
  Call(request, [window = Ref(this)](const proto::S2C_AddProductionLine& reply) {
    if (!IsOk(reply.code())) return;
    UUITipDrawer::S().ShowNotifyWord("UI_Produce_Tips_BuyProductLine");
    if (!window) return;
    window->RefProduce();
  });
}

}  // namespace game
