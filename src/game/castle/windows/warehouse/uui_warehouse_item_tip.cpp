/*
 * Shows one stack in a floating tip and carries out what can be done with it: selling, using,
 * taking back or throwing away. SetItem stores the item and the mode, and Init then fills the
 * texts, the equipment part and the buttons before it places the frame. The mode decides which
 * actions the two buttons get. While the tip is open, OnUpdate compares the stack with the
 * player's store every frame, so the count shown and the count to sell shrink with it. Requests go
 * out with a weak reference to the window, and on success redraw whichever warehouse windows are
 * open.
 */
#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"

#include <algorithm>

#include "engine/canvas/layout/layout.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/castle/windows/warehouse/uui_temp_warehouse.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/data/models/equip_data.h"
#include "game/data/models/item_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/ui/canvas_units.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr int32_t kNoFunction = -1;
constexpr int kKeyCount = 12, kConfirmKey = 10, kDeleteKey = 11;
constexpr int32_t kNotForSale = -1;
constexpr std::string_view kNoWindow = "-1";
// The equipment types are taken as one unbroken run of enum values with both ends included, so any
// type whose value lies between them counts as equipment.
constexpr int32_t kFirstEquipType = proto::IT_EP_HEAD;
constexpr int32_t kLastEquipType = proto::IT_EP_SHOES;

bool IsGoods(int32_t type) { return type == proto::IT_RAW || type == proto::IT_PRODUCT; }
bool IsEquipment(int32_t type) { return type >= kFirstEquipType && type <= kLastEquipType; }

void RedrawWarehouses() {
  if (const auto warehouse = UUIManager::S().GetUIWindow<UIWarehouse>()) warehouse->Redraw();
  if (const auto temp = UUIManager::S().GetUIWindow<UUITempWarehouse>()) temp->Refresh();
  RefreshTopBar();
}

}  // namespace

REGISTER_WINDOW(UUIWarehouseItemTip);

// Settles in 64 bits before narrowing, which is sound because the smaller number never exceeds
// held. With 99 held, 250 becomes 99, 40 stays 40, and 0 is refused with a result of -1 that the
// caller must not use as a count.
int32_t UUIWarehouseItemTip::ClampSellNum(int64_t wanted, int32_t held, bool& refused) {
  refused = wanted < 1;
  if (refused) return -1;
  return static_cast<int32_t>(std::min<int64_t>(wanted, held));
}

// Widened before the multiplication, as a large count times ten would overflow 32 bits. With 50
// held, a 7 typed after 12 gives 127, which ClampSellNum then brings down to 50; typed after 50 it
// changes nothing.
int64_t UUIWarehouseItemTip::AppendDigit(int32_t count, int32_t held, int digit) {
  return count < held ? int64_t{count} * 10 + digit : count;
}

void UUIWarehouseItemTip::InitModel() {
  // The digits 1 to 9, then 0, confirm and delete.
  keys_.SetCount(kKeyCount);
  for (KeyRow& row : keys_) {
    // Rows 0 to 8 give the digits 1 to 9 and row 9 gives 0, while rows 10 and 11 keep their index,
    // which is the value of the confirm and delete keys. PressKey can so tell a digit from a
    // command by the number alone.
    row.key = row.Index() < 9 ? row.Index() + 1 : row.Index() == 9 ? 0 : row.Index();
    SetText(row.label, row.Index() < 10 ? std::to_string(row.key) : row.key == kConfirmKey ? "✓" : "←");
    OnClick(row.button, [this, key = row.key] { PressKey(key); });
  }
  keyboard_->SetActive(false);
  OnClick(count_button_, [this] { ShowKeyboard(!keyboard_->IsSelfActive()); });
  // At a count of 1 this asks for 0, which SetSellNum refuses; it also disables the button there.
  OnClick(minus_, [this] { SetSellNum(int64_t{sell_count_} - 1); });
  OnClick(plus_, [this] { SetSellNum(int64_t{sell_count_} + 1); });
  OnClick(max_, [this] { SetSellNum(item_ ? item_->Num() : 1); });
  OnClick(confirm_, [this] { Sell(); });
  SetWord(confirm_, "UI_WAREHOUSE_TIP_SALE");
}

void UUIWarehouseItemTip::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  FollowHeld();
}

void UUIWarehouseItemTip::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Lets the temporary warehouse unmark its selected row, however the tip came to be hidden.
  if (const auto temp = UUIManager::S().GetUIWindow<UUITempWarehouse>()) temp->OnTipClosed();
}

void UUIWarehouseItemTip::SetItem(const Shared<ItemData>& item, WarehouseTipType mode) {
  item_ = item;
  type_ = mode;
  // The cell belonged to the stack shown before. Without one, Place puts the tip below the tabs
  // until StandClearOf names a new cell.
  cell_.reset();
  Init();
}

void UUIWarehouseItemTip::StandClearOf(const Box2& cell) {
  cell_ = cell;
  Place();
}

// The order matters: InitButton decides whether the left button shows, and ShowSell(false) closes
// the panel, and SellPanelGrowth reads both when Place measures the room to keep. Without an item
// the tip stays as it was.
void UUIWarehouseItemTip::Init() {
  if (!item_) return;
  item_cfg_ = item_->Config;
  InitItemText();
  InitEquipGroup();
  InitButton();
  ShowSell(false);
  Place();
}

void UUIWarehouseItemTip::InitItemText() {
  UITools::SetItemSprite(icon_, item_->Type());
  shown_held_ = item_->Num();
  SetText(held_, std::to_string(shown_held_));
  origin_line_->SetActive(false);
  evaluate_line_->SetActive(false);
  warning_->SetActive(false);
  // An item without a config row shows its type number as its name; InitButton and SetSellNum
  // likewise treat it as not for sale, not usable and worth 0.
  if (!item_cfg_) {
    SetText(name_, std::to_string(item_->Type()));
    SetText(desc_, "");
    return;
  }
  const row::Item& item = *item_cfg_;
  SetWord(name_, item.Name);
  SetText(desc_, item.Desc.empty() || item.Desc == "-1" ? std::string() : UAppliaction::S().Item(item.Desc));
  if (IsGoods(item.Type)) {
    origin_line_->SetActive(true);
    SetWord(origin_title_, "UI_WAREHOUSE_TIP_PRODUCTION_ORGIN");
    const auto levels = ConfigMgrHelp::GetProductionOrgin(item);
    // Just the first production level names the origin, even where several buildings could make
    // the item.
    const auto building = levels.empty() ? nullptr : FindRow<row::BuildingData>(levels.front()->BuidlingID);
    SetWord(origin_, building ? std::string_view(building->Name) : std::string_view("UI_WAREHOUSE_TIP_NO_ORGIN"));
    // Sits inside the branch for goods, so a food row of any other item type is not shown.
    if (const auto food = FindRow<row::Food>(item.ID)) {
      evaluate_line_->SetActive(true);
      SetWord(evaluate_title_, "UI_WAREHOUSE_TIP_PRODUCTION_EVALUATE");
      SetWord(evaluate_, food->QualityDesc);
      SetText(food_level_, std::to_string(food->FoodLevel));
    }
  }
  if (item.Type == proto::IT_EQUIPMAP && PlayerDataManager::S().HadLearnEquipMap(item.Function)) {
    warning_->SetActive(true);
    SetWord(warning_text_, "UI_Building_EquipMap_Learnt_Tip");
  }
}

// For equipment: who may wear it, who made it, its properties in their stored order, and its suit.
void UUIWarehouseItemTip::InitEquipGroup() {
  const auto equip = FindRow<row::Equip>(item_->Type());
  // Both halves are needed: the config row says who may wear it, while the record carries the
  // rolled properties and the sign name.
  const bool is_equipment = equip && item_->Item.has_equipment_info();
  equip_group_->SetActive(is_equipment);
  if (!is_equipment) return;
  const EquipData data(item_->Item);
  UITools::SetProfessionGroup(job_title_, job_, *equip);
  sign_line_->SetActive(!item_->Item.equipment_info().sign_name().empty());
  UITools::SetEquipSignName(sign_, item_->Item.equipment_info());
  std::optional<std::string> suit_name;
  const auto lines = UITools::GetEquipEffStar(false, data, suit_name, 0).value_or(std::vector<buffLogicData>());
  properties_.SetCount(static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    const buffLogicData& line = lines[i];
    // A negative number brings its own minus, so only the others get a sign put before them: 5
    // reads "+5" and -3 reads "-3".
    SetText(properties_[static_cast<int>(i)].text,
            fmt::format("{} {}{}", ConfigMgrHelp::GetRiskerPropertyName(proto::RiskerPropertyType(line.id)),
                        line.value >= 0 ? "+" : "", line.value));
  }
  const auto suit = UITools::GetEquipEffStar(true, data, suit_name, 0);
  // The name comes back through suit_name, so it can be tested only after the call.
  const bool has_suit = suit && suit_name;
  suit_title_->GetNode().SetActive(has_suit);
  suit_parts_->GetNode().SetActive(has_suit);
  // A count of 0 clears the effect rows that an earlier item with a suit may have left behind.
  suit_effects_.SetCount(has_suit ? static_cast<int>(suit->size()) : 0);
  if (!has_suit) return;
  SetText(suit_title_, *suit_name);
  std::string parts;
  for (const SuitPartNameParam& part : UITools::GetSuitPartNames(data).value_or(std::vector<SuitPartNameParam>())) {
    if (!parts.empty()) parts += "  ";
    // Parts in state 0 are green, those in any other state brown.
    parts += fmt::format("<color={}>{}</color>", part.state == 0 ? "#7CCB58" : "#A08C74", part.partName);
  }
  SetText(suit_parts_, parts);
  for (size_t i = 0; i < suit->size(); ++i) {
    const buffLogicData& effect = (*suit)[i];
    const std::string text =
        fmt::format("{} {}", ConfigMgrHelp::GetRiskerPropertyName(proto::RiskerPropertyType(effect.id)), effect.value);
    // An effect without isShowSuitAddPro is drawn brown, with suitCountNeed in brackets behind it.
    SetText(suit_effects_[static_cast<int>(i)].text,
            effect.isShowSuitAddPro ? text : fmt::format("<color=#A08C74>{} ({})</color>", text, effect.suitCountNeed));
  }
}

void UUIWarehouseItemTip::InitButton() {
  // InitButton runs again for every SetItem and Refresh, so the handlers of the previous item are
  // dropped first; else one tap could act twice or in the wrong mode.
  left_->clicked.DisconnectAll();
  right_->clicked.DisconnectAll();
  const int32_t type = item_cfg_ ? item_cfg_->Type : 0;
  buttons_->SetActive(type_ != WarehouseTipType::EExternal);
  if (type_ == WarehouseTipType::ETemporary) {
    left_->GetNode().SetActive(true);
    right_->GetNode().SetActive(true);
    SetWord(left_, "UI_WAREHOUSE_TIP_THROW");
    // Throw makes the same test of Discard and answers an item that fails it with a notice.
    SetGrayState(Ref<Selectable>(left_), !item_cfg_ || item_cfg_->Discard != 1);
    SetWord(right_, "UI_WAREHOUSE_TIP_GETBACK");
    OnClick(left_, [this] { Throw(); });
    OnClick(right_, [this] { GetBack(); });
    return;
  }
  left_->GetNode().SetActive(type != proto::IT_SHOW);
  SetWord(left_, "UI_WAREHOUSE_TIP_SALE");
  const bool for_sale = item_cfg_ && item_cfg_->SellPriceID != kNotForSale;
  SetGrayState(Ref<Selectable>(left_), !for_sale);
  // The answer is captured with the handler and so belongs to the item for which the button was
  // set up.
  OnClick(left_, [this, for_sale] {
    if (for_sale) ShowSell(true);
  });
  // What remains after all the tests are equip maps and items of type IT_OTHER that have a
  // function.
  const bool usable = item_cfg_ && item_cfg_->Function != kNoFunction && type != proto::IT_SHOW && !IsEquipment(type) &&
                      (type == proto::IT_EQUIPMAP || type == proto::IT_OTHER);
  right_->GetNode().SetActive(usable);
  SetWord(right_, type == proto::IT_EQUIPMAP ? "UI_WAREHOUSE_TIP_LEARN" : "UI_WAREHOUSE_TIP_USE");
  OnClick(right_, [this] { Use(); });
}

// Open, the panel's own button sells, so the one that opened it gives way; a row left empty goes with it.
void UUIWarehouseItemTip::ShowSell(bool open) {
  keyboard_->SetActive(false);
  // Closing leaves the button row alone, as InitButton has just set it up in Init.
  if (!open || !item_cfg_) return sell_panel_->SetActive(open);
  // The top has to be read before the panel opens, since opening changes the height and a frame
  // grows around its pivot.
  const float top = FrameTop();
  OpenSellPanel();
  KeepFrameTop(top);
  UITools::SetItemSprite(price_icon_, item_cfg_->SellPriceID);
  sell_count_ = 1;
  SetSellNum(1);
}

void UUIWarehouseItemTip::OpenSellPanel() {
  sell_panel_->SetActive(true);
  left_->GetNode().SetActive(false);
  // With the left button gone, the row is worth its space only if the right one shows.
  buttons_->SetActive(right_->GetNode().IsSelfActive());
}

// The top edge is the anchored position plus the part of the height above the pivot: at y 100,
// with height 400 and pivot 0.5, it is 300. The layout is rebuilt first, as the height depends on
// which children show. Without a frame the answer is 0.
float UUIWarehouseItemTip::FrameTop() {
  if (!frame_) return 0;
  RebuildLayoutNow(frame_->GetNode());
  return frame_->AnchoredPosition().y + frame_->Size().y * (1 - frame_->Pivot().y);
}

// The reverse of FrameTop, with the height the frame has now. A top of 300 kept at height 600 and
// pivot 0.5 puts y at 0.
void UUIWarehouseItemTip::KeepFrameTop(float top) {
  constexpr float kFootGap = 8;
  if (!frame_) return;
  UiRect& frame = *frame_;
  RebuildLayoutNow(frame.GetNode());
  const float height = frame.Size().y;
  Vec2 at = frame.AnchoredPosition();
  at.y = top - height * (1 - frame.Pivot().y);
  if (const Ref<UiRect> screen = frame.ParentRect()) {
    // The foot of the screen wins over the top. On a screen 1000 high, a frame 800 high with pivot
    // 0.5 and a wanted top of 100 would stand at y -300; the lowest allowed is 8 + 400 - 500 =
    // -92, so its top ends up at 308.
    at.y = std::max(at.y, kFootGap + height * frame.Pivot().y - screen->Size().y / 2);
  }
  frame.SetAnchoredPosition(at);
}

void UUIWarehouseItemTip::StandBelowTheTabs() {
  constexpr float kTabsGap = 12;
  const Ref<UIWarehouse> warehouse = UUIManager::S().GetUIWindow<UIWarehouse>();
  const Ref<UiRect> screen = frame_ ? frame_->ParentRect() : nullptr;
  if (!warehouse || !warehouse->IsVisable() || !screen) return;
  const float foot = PixelsToCanvasUnits({Vec2(0, warehouse->TabsFoot()), Vec2(0, warehouse->TabsFoot())}).min.y;
  // The foot of the tabs counts from the bottom of the screen and the frame's top from the middle,
  // hence the half height taken off. With the foot at 900 on a screen 1000 high the limit is 388:
  // a top of 450 comes down to it, one of 300 stays, as the smaller value is taken.
  KeepFrameTop(std::min(FrameTop(), foot - kTabsGap - screen->Size().y / 2));
}

void UUIWarehouseItemTip::Place() {
  const Ref<UIWarehouse> warehouse = UUIManager::S().GetUIWindow<UIWarehouse>();
  // The test of frame_ has to come before the call, because SellPanelGrowth uses the frame without
  // testing it. When PlaceClearOf finds no place, the tip falls back to standing below the tabs.
  if (cell_ && frame_ && warehouse && warehouse->IsVisable() &&
      UIUtils::PlaceClearOf(*frame_, *cell_, warehouse->TabsFoot(), SellPanelGrowth(), warehouse->ButtonBoxes())) {
    return;
  }
  StandBelowTheTabs();
}

// The sell panel opens under the tip's top where it stands, so the tip keeps room for it.
float UUIWarehouseItemTip::SellPanelGrowth() {
  const bool for_sale = item_cfg_ && item_cfg_->SellPriceID != kNotForSale && left_->GetNode().IsSelfActive();
  // An open panel is already part of the height, and a tip that cannot open one needs no spare
  // room.
  if (type_ != WarehouseTipType::EMain || !for_sale || sell_panel_->IsSelfActive()) return 0;
  UiRect& frame = *frame_;
  RebuildLayoutNow(frame.GetNode());
  // ScreenBox gives pixels, the unit PlaceClearOf is handed here, unlike FrameTop, which works in
  // canvas units.
  const float closed = frame.ScreenBox().Size().y;
  const bool had_buttons = buttons_->IsSelfActive();
  // Opens the panel for real, measures, and puts everything back before returning. A frame of 400
  // pixels that grows to 560 gives 160.
  OpenSellPanel();
  RebuildLayoutNow(frame.GetNode());
  const float open = frame.ScreenBox().Size().y;
  sell_panel_->SetActive(false);
  // Switching it on without asking is right, since for_sale above already required it to be
  // showing.
  left_->GetNode().SetActive(true);
  buttons_->SetActive(had_buttons);
  // Without this last rebuild the frame would still have the size of the open panel when it is
  // placed.
  RebuildLayoutNow(frame.GetNode());
  return open - closed;
}

// The keypad is taller than the room below the tip: the tip rises as far as it must while the keypad is open, and
// comes back down once it is closed.
void UUIWarehouseItemTip::ShowKeyboard(bool open) {
  // Opening twice would otherwise store the already raised top and lose the place to come back to.
  if (open == keyboard_->IsSelfActive()) return;
  if (open) top_before_keyboard_ = FrameTop();
  keyboard_->SetActive(open);
  KeepFrameTop(top_before_keyboard_);
}

void UUIWarehouseItemTip::SetSellNum(int64_t wanted) {
  bool refused = false;
  const int32_t count = ClampSellNum(wanted, item_ ? item_->Num() : 1, refused);
  // A refused number leaves the old count, text and price standing.
  if (refused) return UUITipDrawer::S().ShowNotifyWord("UI_WAREHOUSE_TIP_BEYOND_RANGE");
  sell_count_ = count;
  SetText(sell_num_, std::to_string(sell_count_));
  // The price is worked out from the settled count, not from the wanted one, and in 64 bits.
  SetText(price_, std::to_string(item_cfg_ ? SellPrice(item_cfg_->SellPriceNum, sell_count_) : 0));
  minus_->SetInteractable(sell_count_ >= 2);
}

void UUIWarehouseItemTip::PressKey(int key) {
  if (key == kConfirmKey) return ShowKeyboard(false);
  // Integer division drops the last digit: 125 becomes 12. A single digit becomes 0, which is
  // refused, so a 7 stays a 7.
  if (key == kDeleteKey) return SetSellNum(sell_count_ / 10);
  SetSellNum(AppendDigit(sell_count_, item_ ? item_->Num() : 1, key));
}

Shared<ItemData> UUIWarehouseItemTip::HeldNow() const {
  if (!item_) return nullptr;
  const PlayerDataManager& store = PlayerDataManager::S();
  // The record itself says which bag it lies in, so the lookup does not depend on the mode of the
  // tip.
  const Ptr<const Bag> bag = item_->Item.barn_type() == proto::BT_TEMP ? store.TempItems() : &store.MainItems();
  const auto found = bag ? bag->find(item_->ID()) : Bag::const_iterator();
  // The bag is tested first; without one, found is an empty iterator that must be neither compared
  // nor read.
  return bag && found != bag->end() ? found->second : nullptr;
}

// Adventurers eat from the stacks of food while the tip is open: what it says is held, and the count to sell, come
// down with the stack, so that a tap on Sell sells what the panel shows. A stack eaten up takes its tip with it.
void UUIWarehouseItemTip::FollowHeld() {
  // An external tip may tell of something the player does not hold, and following it would close
  // it at once.
  if (!item_ || type_ == WarehouseTipType::EExternal) return;
  const Shared<ItemData> held = HeldNow();
  if (!held) {
    HideWindow();
    return;
  }
  // Both tests count: the store may hold a new record with the same number, and the number may
  // differ from the one drawn.
  if (held == item_ && held->Num() == shown_held_) return;
  item_ = held;
  shown_held_ = held->Num();
  SetText(held_, std::to_string(shown_held_));
  // Lowers the count but never raises it. A stack of 0 is kept out because SetSellNum would answer
  // it with the refusal notice.
  if (sell_panel_->IsSelfActive() && shown_held_ >= 1 && sell_count_ > shown_held_) SetSellNum(shown_held_);
}

// What was chosen may have shrunk within the frame of the tap: the count comes down to what is left, for the next tap
// to sell.
void UUIWarehouseItemTip::Sell() {
  // Asks the store again instead of relying on the last FollowHeld. With 10 chosen and 6 left, the
  // panel goes to 6 and nothing is sent.
  const Shared<ItemData> held = HeldNow();
  if (!held) {
    HideWindow();
    return;
  }
  item_ = held;
  if (held->Num() < sell_count_) {
    shown_held_ = held->Num();
    SetText(held_, std::to_string(shown_held_));
    return SetSellNum(shown_held_);
  }
  proto::C2S_SoldItem request;
  proto::SoldItemData& sold = *request.add_sold_item_data();
  sold.set_item_id(item_->ID());
  sold.set_count(sell_count_);
  // A second tap before the answer, also one after a lost connection came back, sells nothing more.
  CallOnce(item_->ID(), request, kMasked, [window = Ref(this)](const proto::S2C_SoldItem& reply) {
    if (!IsOk(reply.code())) return;
    UUITipDrawer::S().ShowNotifyWord("UI_WAREHOUSE_TIP_SELL_SUCCESS");
    RedrawWarehouses();
    if (window) window->HideWindow();
  });
}

// Only items whose function opens no window are used from here, once their conditions hold.
void UUIWarehouseItemTip::Use() {
  if (!item_cfg_ || item_cfg_->AutoUse != 0) return;
  const auto function = FindRow<row::Function>(item_cfg_->Function);
  if (!function) return;
  if (const auto condition = FindRow<row::Condition>(function->FunctionCondition)) {
    // Every condition must hold, and the first that fails shows its tip and ends the use. Types 1
    // and 2 are the ones known here, a role level and a number of buildings; any other type counts
    // as not met. A missing parameter is read as 0.
    for (size_t i = 0; i < condition->ConditionTypes.size(); ++i) {
      const int32_t param = i < condition->ParamA.size() ? condition->ParamA[i] : 0;
      const int32_t type = condition->ConditionTypes[i];
      const bool holds = (type == 1 && PlayerDataManager::S().RoleLevel() >= param) ||
                         (type == 2 && PlayerDataManager::S().BuildingHaveNumber(param) > 0);
      if (holds) continue;
      const std::string tip = i < condition->ConditionTips.size() ? condition->ConditionTips[i] : std::string();
      return UUITipDrawer::S().ShowNotifyWord(tip);
    }
  }
  // Comes after the conditions, so their tips also appear for functions that open a window.
  if (function->OpenUi != kNoWindow) return;
  proto::C2S_UseItem request;
  request.set_item_id(item_->ID());
  // Copied out because the tip may show another item by the time the answer comes. The handler
  // leaves the tip open; FollowHeld closes it when the stack is gone.
  const int32_t kind = function->FunctionType, param = function->FunctionParam;
  CallOnce(item_->ID(), request, kMasked, [kind, param](const proto::S2C_UseItem& reply) {
    if (!IsOk(reply.code())) return;
    constexpr int32_t kMoreRecruits = 2;
    if (kind == kMoreRecruits) {
      UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("UI_WAREHOUSE_TIP_GET_MORE_RECRUIT_NUM", param));
    }
    RedrawWarehouses();
  });
}

void UUIWarehouseItemTip::GetBack() {
  if (!item_ || type_ != WarehouseTipType::ETemporary) return;
  proto::C2S_WithdrawItem request;
  request.set_item_id(item_->ID());
  request.set_all(false);
  CallOnce(item_->ID(), request, kMasked, [window = Ref(this)](const proto::S2C_WithdrawItem& reply) {
    if (!IsOk(reply.code())) return;
    // A reply that is OK but lists no items means that nothing could be moved, which is told as a
    // full warehouse.
    UUITipDrawer::S().ShowNotifyWord(reply.items().empty() ? "UI_TEMP_WAREHOUSE_FULL"
                                                           : "UI_TEMP_WAREHOUSE_GET_BACK_SUCCESS");
    RedrawWarehouses();
    if (window) window->HideWindow();
  });
}

void UUIWarehouseItemTip::Throw() {
  if (!item_cfg_ || item_cfg_->Discard != 1)
    return UUITipDrawer::S().ShowNotifyWord("UI_TEMP_WAREHOUSE_ITEM_CAN_NOT_THROW");
  // The id is fixed before the question is asked, so the answer applies to the stack it was asked
  // about even if the tip has moved on to another.
  const int64_t id = item_->ID();
  UUIMessageBox::ShowConfirmBox(
      UAppliaction::S().Item("UI_TEMP_WAREHOUSE_CHECK_THROW_ITEM"), UAppliaction::S().Item("UI_BuildingFunction_OK"),
      [window = Ref(this), id] {
        proto::C2S_DiscardItem request;
        request.set_item_id(id);
        Call(request, [window](const proto::S2C_DiscardItem& reply) {
          if (!IsOk(reply.code())) return;
          UUITipDrawer::S().ShowNotifyWord("UI_TEMP_WAREHOUSE_ITEM_TRROW_SUCCESS");
          RedrawWarehouses();
          if (window) window->HideWindow();
        });
      },
      UAppliaction::S().Item("UI_BuildingFunction_Cancel"), {}, UAppliaction::S().Item("UI_WAREHOUSE_TIP_THROW"));
}

}  // namespace game
