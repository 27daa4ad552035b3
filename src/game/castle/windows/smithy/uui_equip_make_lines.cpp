// The equipment making window's lines: a row for each line and one that buys another, their timers, finishing early,
// collecting into the warehouse and the tip of a line.
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/windows/smithy/uui_equip_make.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_message_box_frame.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {
namespace {

// Seconds between two refreshes of the rows, so timers and buttons are brought up to date about
// ten times a second and not on each frame.
constexpr float kRefreshSeconds = 0.1f;
// Gap added above the top edge of a line when its tip is placed, on top of half the line's height.
constexpr float kTipRise = 25;

// Taken once when a request is sent and again when its reply is handled; the difference is what
// the collect tip shows as stored.
int32_t MainWarehouseCount() { return PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN); }

// Diamonds needed to finish the line now. It is 0 once the end time has passed, and callers read 0
// as "no payment": the quick button hides and no confirmation is asked.
int32_t FinishCost(const proto::BuildingProductionInfo& line) {
  if (TimerManager::S().IsTimeOut(line.end_time())) return 0;
  return PlayerDataManager::S().QuickCompletDiamondCost(line.end_time(), -1, -1, line.item_id());
}

}  // namespace

// A row.

void UUIEquipMake::ProductionGroupTableModel::OnCreate() {
  // The handlers hand over the row's index from 0; the window adds 1 wherever it needs the number
  // under which the building keeps the line.
  OnClick(btn_quick, SoundID::EUI_ZuanShi, [this] {
    if (window) window->CallBackQuickCompleteProduceGoods(Index());
  });
  OnClick(collect, SoundID::S_GetReward, [this] {
    if (window) window->CallBackReceiveCompleteProduceEquip(Index());
  });
  OnClick(btn_buy, SoundID::EQuickComplete, [this] {
    if (CallbackRequestBuySlot) CallbackRequestBuySlot();
  });
  OnMouseSingleClick(*this, first, [this] {
    if (window) window->OpenSlotTip(*this);
  });
  // Keeps the window's list of lines under the pointer, by index from 1. Entering appends the line
  // and leaving erases every entry with its number, so a number that was entered twice doesn't
  // linger.
  OnMouseEnter(*this, first, [this](PoniterEvent state, PointerEvent&) {
    if (!window) return;
    if (state == PoniterEvent::eEnter) {
      window->DragListForProduce.push_back(Index() + 1);
    } else {
      std::erase(window->DragListForProduce, Index() + 1);
    }
  });
}

// The building's record for this row, looked up afresh on each call. Records are keyed from 1, so
// row 0 reads key 1. The result is null without a building or when the key is missing, as on the
// row that buys a line. It points into the building's list, so don't hold it across an update of
// that list.
Ptr<const proto::BuildingProductionInfo> UUIEquipMake::ProductionGroupTableModel::ProduceData() const {
  if (!window || !window->building_) return nullptr;
  const auto& lines = window->building_->ProductionList();
  const auto found = lines.find(Index() + 1);
  return found == lines.end() ? nullptr : &found->second;
}

// A row is either a line or the buy row: exactly one of the two buttons is active, and the buy row
// skips RefData because it has no record to show.
void UUIEquipMake::ProductionGroupTableModel::SetProduceData() {
  ActiveSelfObject(btn_buy, IsBuyItem);
  ActiveSelfObject(first, !IsBuyItem);
  if (!IsBuyItem) RefData();
}

// The full refresh of a row. It stores the item and status it has drawn, which RefreshLines
// compares with the record to decide whether this heavier path is needed again.
void UUIEquipMake::ProductionGroupTableModel::RefData() {
  const auto line = ProduceData();
  const int32_t item_id = line ? line->item_id() : 0;
  // The icon is rebuilt only when the item changes. shown_item starts at -1, so the first call
  // gets in here even for an empty line, whose item is 0.
  if (item_id != shown_item) {
    if (const Ref<Node> old = std::exchange(item_icon, nullptr)) old->Destroy();
    const auto item = item_id > 0 ? FindRow<row::Item>(item_id) : nullptr;
    if (item) {
      item_icon = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), slot_icon->GetNode());
      if (item_icon) item_icon->Get<UiRect>()->Stretch({Vec2(0), Vec2(0)});
    }
    shown_item = item_id;
  }
  ActiveSelfObject(quality, item_id > 0);
  if (item_id > 0) UITools::SetItemQuality2(quality, item_id);
  const proto::BuildingProducterStatus status = line ? line->building_producter_status() : proto::NORMAL;
  shown_status = status;
  const auto recipe = item_id > 0 ? FindRow<row::RecipeItem>(item_id) : nullptr;
  // The whole making time for the building's current worker, or -1 when there is no line or
  // recipe. It must be set before SetTimeInfo below, which divides by it.
  pruduceTotalTime = line && recipe && window->building_
                         ? PlayerDataManager::S().GetRiskerProductTime(
                               recipe, window->building_->Info().production_risker_id(), window->building_)
                         : -1;
  RefreshNoRiskerText();
  SetTimeInfo(status);
  SetBtnState(status);
}

// Shows a word in place of the timer. An empty line, or one whose item waits with a worker
// present, reads as ready; an item without a worker asks for one. The word disappears when the
// item is finished or is being made.
void UUIEquipMake::ProductionGroupTableModel::RefreshNoRiskerText() {
  const auto line = ProduceData();
  const bool has_item = line && line->item_id() >= 1;
  const bool worker = window && window->HasWorker();
  SetWord(text_state, has_item && !worker ? "UI_Produce_Goods_State_Need_Risker" : "UI_Building_EquipMake_Ready");
  const bool ended = has_item && line->end_time() > 0 && TimerManager::S().IsTimeOut(line->end_time());
  const bool running = has_item && line->building_producter_status() == proto::PRODUCTER && !ended && worker;
  ActiveSelfObject(text_state, !ended && !running);
}

void UUIEquipMake::ProductionGroupTableModel::SetTimeInfo(proto::BuildingProducterStatus status) {
  const auto line = ProduceData();
  // An end time already passed counts as 0 seconds left, which hides the timer even if the status
  // still says the line is producing.
  const float left =
      line && !TimerManager::S().IsTimeOut(line->end_time()) ? TimerManager::S().SecondsUntil(line->end_time()) : 0;
  const bool shows = status == proto::PRODUCTER && left > 0;
  ActiveSelfObject(img_time, shows);
  if (!shows) return;
  // Without a known total the remaining time stands in for it, which also keeps the division away
  // from zero or a negative number.
  const float total = pruduceTotalTime > 0 ? pruduceTotalTime : left;
  // The slider fills as time runs out. With a total of 100 and 25.7 seconds left, floor gives 25
  // and the slider stands at 0.75. The cap at 1 keeps it from going below 0 when more time is left
  // than the total.
  time_slider->SetValue(1 - std::min(1.f, std::floor(left) / total));
  SetText(text_time, ToSecondTimeString(left));
}

// The finish and collect buttons exclude each other: a passed end time makes the cost 0, which
// hides the first, and is also what the second requires. Completion is judged by the clock, so
// collecting can appear while the status is still PRODUCTER.
void UUIEquipMake::ProductionGroupTableModel::SetBtnState(proto::BuildingProducterStatus status) {
  const auto line = ProduceData();
  const int32_t cost = line ? FinishCost(*line) : 0;
  const bool making = status == proto::PRODUCTER || status == proto::PRODUCTER_COMPLETE;
  ActiveSelfObject(btn_quick, making && cost > 0);
  SetText(text_cost, std::to_string(cost));
  const bool done = line && line->item_id() > 0 && making && TimerManager::S().IsTimeOut(line->end_time());
  // Switches the parent of the collect button, so whatever else sits under that parent appears and
  // goes with it.
  ActiveParentObject(collect, done);
}

void UUIEquipMake::ProductionGroupTableModel::HideTime() {
  ActiveSelfObject(text_time, false);
  ActiveSelfObject(btn_quick, false);
}

// The rows.

void UUIEquipMake::InitProduceLineState() {
  if (!building_) return;
  recognizer_.SetBuildingView(building_->ID());
  _newProductionLineCount = std::max(0, recognizer_.NewCount());
  recognizer_.SaveState();
  CurProduceQueueInfos = PlayerDataManager::S().GetBuildingProduceInfoByBuildingUnioId(building_->ID());
  const int slots = static_cast<int>(CurProduceQueueInfos.size());
  const int most = ConfigMgrHelp::GetProductSlotNum(building_->LevelFuns()->Product);
  // The buy row exists only below the building's limit and comes last. With 3 lines and a limit of
  // 5 there are 4 rows, and the one at index 3 buys; with 5 lines there are 5 rows and none buys.
  const bool buy_row = slots < most;
  const int rows = slots + (buy_row ? 1 : 0);
  lines_.SetCount(rows);
  for (int i = 0; i < rows; ++i) {
    ProductionGroupTableModel& row = lines_[i];
    row.window = this;
    row.IsBuyItem = buy_row && i == rows - 1;
    row.CallbackRequestBuySlot = [this] { OnClickBuyLine(); };
    // New lines are taken to be the last ones. With 3 lines and 1 new, the mark shows from index 2
    // on, and the buy row is left out.
    ActiveSelfObject(row.img_new, !row.IsBuyItem && i >= slots - _newProductionLineCount);
    row.SetProduceData();
    if (row.IsBuyItem) SetBuyRow(row);
  }
  // SetProduceData treats each row alone. This pass applies the rule that depends on the order of
  // the lines, hiding the time of those still waiting, and brings an open tip up to date.
  RefreshLines();
}

void UUIEquipMake::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  // The countdown starts at 0, so the first update refreshes at once.
  time -= engine::Time::Delta();
  if (time > 0) return;
  time = kRefreshSeconds;
  RefreshLines();
}

// Records up to the first that is still under way count down; those after it wait their turn.
void UUIEquipMake::RefreshLines() {
  if (!building_) return;
  bool waiting = false;
  for (const auto& [index, line] : building_->ProductionList()) {
    // Record keys start at 1 and rows at 0. A record without a row, or one that would land on the
    // buy row, is skipped.
    const Ref<ProductionGroupTableModel> row = lines_.Item(index - 1);
    if (!row || row->IsBuyItem) continue;
    // A changed item or status needs the full refresh with icon and total time; otherwise only the
    // parts that depend on the clock or the worker are redone.
    if (row->shown_status != line.building_producter_status() || row->shown_item != line.item_id()) {
      row->RefData();
    } else {
      row->RefreshNoRiskerText();
      row->SetTimeInfo(line.building_producter_status());
      row->SetBtnState(line.building_producter_status());
    }
    if (waiting) row->HideTime();
    if (!TimerManager::S().IsTimeOut(line.end_time())) waiting = true;
  }
  RefreshSlotTip();
}

// Finishing early and collecting.

void UUIEquipMake::CallBackQuickCompleteProduceGoods(int row_index) {
  const Ref<ProductionGroupTableModel> row = lines_.Item(row_index);
  const auto line = row ? row->ProduceData() : nullptr;
  if (!line) return;
  const int32_t cost = FinishCost(*line);
  // Nothing to pay means the time ran out since the button was drawn, so the request goes out
  // without asking.
  if (cost < 1) return RequestQuickFinish(row_index);
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      UAppliaction::S().Item("UI_Quickfinish_UseDiamond"), UAppliaction::S().Item("UI_EquipMake_Quickfinish"),
      UAppliaction::S().FormatWord("UI_AssetNotEnough_Start_WithParam", cost),
      [window = Ref(this), row_index, cost] {
        // The box can outlive the window, hence the reference that is tested before use. The price
        // is the one shown when the box opened.
        if (UUIAssetNotEnoughTip::CheckDiamond(cost) && window) window->RequestQuickFinish(row_index);
      },
      -1);
}

void UUIEquipMake::RequestQuickFinish(int row_index) {
  const Ref<ProductionGroupTableModel> row = lines_.Item(row_index);
  // The record is looked up again, since it may have changed or gone while the confirmation was
  // open.
  const auto line = row ? row->ProduceData() : nullptr;
  if (!line || !building_) return;
  proto::C2S_FinishProductionItem request;
  request.set_building_id(building_->ID());
  request.set_index(row_index + 1);
  // Position, item and warehouse count are taken now, because by the time the reply arrives the
  // rows may be rebuilt and the line may hold something else.
  const Vec2 from = row->first->Rect().ScreenBox().Center();
  Call(request, [window = Ref(this), item = line->item_id(), from,
                 stored = MainWarehouseCount()](const proto::S2C_FinishProductionItem& reply) {
    if (!IsOk(reply.code())) return;
    if (window) window->AfterCollected(reply.building_production_info(), item, reply.count(), from, stored);
  });
}

void UUIEquipMake::CallBackReceiveCompleteProduceEquip(int row_index) {
  const Ref<ProductionGroupTableModel> row = lines_.Item(row_index);
  const auto line = row ? row->ProduceData() : nullptr;
  if (!line || !building_) return;
  proto::C2S_ReceiveCompleteEquip request;
  request.set_building_id(building_->ID());
  request.set_index(row_index + 1);
  const Vec2 from = row->first->Rect().ScreenBox().Center();
  Call(request, [window = Ref(this), item = line->item_id(), from,
                 stored = MainWarehouseCount()](const proto::S2C_ReceiveCompleteEquip& reply) {
    // A reply without items is treated like a failed one: no notice, and the rows stay as they
    // are.
    if (!IsOk(reply.code()) || reply.item_ids().empty()) return;
    if (window) window->AfterCollected(reply.building_production_info(), item, reply.item_ids_size(), from, stored);
  });
}

// The shared end of finishing early and collecting. The lines in the reply are stored first and
// the rows rebuilt from them after; the other way round, the rows would show the old lines.
void UUIEquipMake::AfterCollected(const Records<proto::BuildingProductionInfo>& lines, int32_t item_id, int count,
                                  Vec2 from, int32_t stored_before) {
  UUITipDrawer::S().ShowNotify(
      UAppliaction::S().FormatWord("UI_BUILDING_VIEW_QUICK_PRODUCE_TIP", std::max(1, count), ItemLocalName(item_id)));
  UUICommonCollect::ShowCollectTip(item_id, MainWarehouseCount() - stored_before, from);
  PlayerDataManager::S().UpdateBuildingProduceInfo(lines);
  InitProduceLineState();
  UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::CollectEquip, {item_id});
  // The worker is read from the first record of the reply; an id of 0 means none, and then no
  // recent entry is added.
  if (!lines.empty() && lines[0].risker_id() != 0 && building_) {
    RecentManager::S().AddRecent(MakeShared<RecentSpeedProduct>(lines[0].risker_id(), building_->ID()));
  }
  if (const auto panel = UUIManager::S().GetUIWindow<UIBuildingView>()) panel->RefWaringTip();
}

// Buying a line.

void UUIEquipMake::SetBuyRow(ProductionGroupTableModel& row) {
  proto::C2S_QueryOpenProductionLineCost request;
  request.set_building_id(building_->ID());
  Call(request, [row = Ref<ProductionGroupTableModel>(&row)](const proto::S2C_QueryOpenProductionLineCost& reply) {
    if (!IsOk(reply.code()) || !row) return;
    row->costType = reply.item_id();
    row->buySlotCost = reply.item_count();
    SetText(row->txt_buy_cost, std::to_string(reply.item_count()));
  });
}

void UUIEquipMake::OnClickBuyLine() {
  if (!building_ || !building_->LevelFuns()->Product) return;
  const row::BuildingProduct& product = *building_->LevelFuns()->Product;
  const int slots = static_cast<int>(CurProduceQueueInfos.size());
  // The price depends on how many lines were added beyond the original ones: with 4 lines and 3
  // original, step 1 is looked up. The maximum keeps the step from going negative.
  const int64_t price =
      ConfigMgrHelp::GetBuySlotCostItem(product, std::max(0, slots - product.OriginProductSlot)).matericalNum;
  // Lines take the indexes from 0 to slots - 1, so the buy row, if present, sits at index slots.
  // Its displayed price is asked for again.
  if (const auto row = lines_.Item(slots)) SetBuyRow(*row);
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox(
      UAppliaction::S().Item("UI_Produce_Buy_Slot_Title"), UAppliaction::S().Item("UI_Produce_Buy_Slot"),
      UAppliaction::S().FormatWord("UI_AssetNotEnough_Start_WithParam", price),
      [window = Ref(this), price] {
        if (UUIAssetNotEnoughTip::CheckDiamond(price) && window) window->ReqBuyGoodsProductionLine();
      },
      -1);
}

void UUIEquipMake::ReqBuyGoodsProductionLine() {
  proto::C2S_AddProductionLine request;
  request.set_building_id(building_->ID());
  Call(request, [window = Ref(this)](const proto::S2C_AddProductionLine& reply) {
    if (!IsOk(reply.code())) return;
    // The notice needs no window, so it appears even if the player has closed this one; only the
    // rebuild below depends on it.
    UUITipDrawer::S().ShowNotifyWord("UI_Produce_Tips_BuyProductLine");
    if (!window) return;
    window->recognizer_.SaveState();
    window->InitProduceLineState();
  });
}

// The tip of a line.

void UUIEquipMake::OpenSlotTip(ProductionGroupTableModel& row) {
  if (row.IsBuyItem) return;
  // The chosen line and the active tip must both be set before RefreshSlotTip, which returns early
  // without them.
  _curClickproduceData = row.Index() + 1;
  ActiveSelfObject(slot_tip_, true);
  // Every button starts hidden; RefreshSlotTip turns on those that the line's state calls for.
  for (const Ref<Node> child : tip_buttons_->GetNode().Children()) ActiveSelfObject(child, false);
  ActiveSelfObject(tip_buttons_, false);
  slot_tip_->GetNode().SetPosition(row.first->GetNode().Position());
  slot_tip_->SetAnchoredPosition(slot_tip_->AnchoredPosition() + Vec2(0, row.first->Rect().Height() / 2 + kTipRise));
  RefreshSlotTip();
}

// Runs on every refresh of the lines as well as on opening, so the remaining time counts down
// while the tip is open.
void UUIEquipMake::RefreshSlotTip() {
  if (_curClickproduceData <= 0 || !slot_tip_->GetNode().IsActive()) return;
  const Ref<ProductionGroupTableModel> row = lines_.Item(_curClickproduceData - 1);
  const auto line = row ? row->ProduceData() : nullptr;
  if (!line || line->item_id() < 1) {
    ActiveSelfObject(tip_title_, false);
    SetWord(tip_desc_, "UI_Building_DragIn_ToProduce");
    return;
  }
  ActiveSelfObject(tip_title_, true);
  SetText(tip_title_, ItemLocalName(line->item_id()));
  switch (line->building_producter_status()) {
    case proto::PRODUCTER:
      // One status covers three stages, told apart by the clock: start time still ahead means
      // waiting, end time passed means made, anything between means making.
      if (!TimerManager::S().IsTimeOut(line->start_time())) {
        SetWord(tip_desc_, "UI_Building_EquipMake_Wait_Make");
      } else if (line->end_time() > 0 && TimerManager::S().IsTimeOut(line->end_time())) {
        SetWord(tip_desc_, "UI_Building_EquipMake_Made");
      } else {
        SetWord(tip_desc_, "UI_Building_EquipMake_Making",
                ToSecondTimeString(TimerManager::S().SecondsUntil(line->end_time())));
      }
      break;
    case proto::NOT_RISKER:
      SetWord(tip_desc_, "UI_Produce_Goods_Tips_Need_Risker_make");
      ActiveSelfObject(tip_buttons_, true);
      ActiveSelfObject(assign_btn_, true);
      break;
    default:
      SetText(tip_desc_, "");
      break;
  }
}

void UUIEquipMake::CloseSlotTip() {
  // Back to 0, the value for no line, so later refreshes leave the tip alone.
  _curClickproduceData = 0;
  ActiveSelfObject(slot_tip_, false);
}

}  // namespace game
