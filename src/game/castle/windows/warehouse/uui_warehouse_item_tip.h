#pragma once

#include <optional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/data/records.h"
#include "game/ui/window.h"

namespace game {

struct ItemData;

enum class WarehouseTipType { EMain = 1, ETemporary = 2, EExternal = 3 };

// The detail of one stack. In the main warehouse it sells or uses the item; in the temporary one it takes it back or
// throws it away; elsewhere it only tells.
class UUIWarehouseItemTip : public UUIAutoGenWindow {
 public:
  void SetItem(const Shared<ItemData>& item, WarehouseTipType mode);
  void Refresh() { Init(); }
  // Stands the tip clear of the cell that it tells of, given in pixels of the screen: below or above it where there is
  // room between the warehouse's tabs and the foot of the screen, so that the cell's row stays readable too, else
  // beside it, and on the screen in any case. Where it stands, its sell panel has room to open under it, and it leaves
  // the warehouse's buttons uncovered where it can.
  void StandClearOf(const Box2& cell);
  // What the stack sells for, in 64 bits.
  static int64_t SellPrice(int32_t unit_price, int64_t count) { return int64_t{unit_price} * count; }
  // The count that the sell panel settles on, and whether it had to refuse one below 1.
  static int32_t ClampSellNum(int64_t wanted, int32_t held, bool& refused);
  // A digit typed after the count, while the count is below what is held.
  static int64_t AppendDigit(int32_t count, int32_t held, int digit);

 protected:
  void InitModel() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  void Init();
  void InitItemText();
  void InitEquipGroup();
  void InitButton();
  void ShowSell(bool open);
  // The sell panel and the keypad open and close below the tip's top, which stays where it stood, and with it the tabs
  // of the warehouse above it, as far as the foot of the screen allows: the top, from the middle of the screen, is
  // taken before a change and kept after it.
  float FrameTop();
  void KeepFrameTop(float top);
  // Over the warehouse, a tip that would reach its tabs comes down below them.
  void StandBelowTheTabs();
  // Clear of the cell that it tells of, where the screen below the tabs has room for it; else just below the tabs.
  void Place();
  // In pixels.
  float SellPanelGrowth();
  void OpenSellPanel();
  void ShowKeyboard(bool open);
  void SetSellNum(int64_t wanted);
  void PressKey(int key);
  void Sell();
  // Follows the stack as it shrinks while the tip is open, so that the count shown is one that a tap sells.
  void FollowHeld();
  // The stack as the store has it now: a change of it replaces its record, and one sold, eaten or tidied away is gone.
  Shared<ItemData> HeldNow() const;
  void Use();
  void GetBack();
  void Throw();

  std::optional<Box2> cell_;
  Control<UiRect> frame_{this, "Frame"};
  Control<Text> name_{this, "TextName"}, desc_{this, "TextDesc"};
  Control<Image> icon_{this, "ItemIcon"};
  Control<Node> origin_line_{this, "OriginLine"}, warning_{this, "WarningLine"};
  Control<Text> origin_title_{this, "TextOriginTitle"}, origin_{this, "TextOrigin"}, warning_text_{this, "TextWarning"};
  Control<Node> evaluate_line_{this, "EvaluateLine"};
  Control<Text> evaluate_title_{this, "TextEvaluateTitle"}, evaluate_{this, "TextEvaluate"};
  Control<Text> food_level_{this, "TextFoodLevel"};
  Control<Text> held_{this, "TextHeld"};
  Control<Node> buttons_{this, "Buttons"};
  Control<Button> left_{this, "BtnLeft"}, right_{this, "BtnRight"};
  Control<Node> sell_panel_{this, "SellPanel"};
  Control<Button> minus_{this, "BtnMinus"}, plus_{this, "BtnPlus"}, max_{this, "BtnMax"}, confirm_{this, "BtnSellSure"};
  Control<Text> sell_num_{this, "TextSellNum"}, price_{this, "TextPrice"};
  Control<Image> price_icon_{this, "PriceIcon"};
  Control<Button> count_button_{this, "BtnSellNum"};
  Control<Node> keyboard_{this, "Keyboard"};
  struct KeyRow : UITableItem {
    Control<Button> button{this, "."};
    Control<Text> label{this, "KeyText"};
    int key = 0;
  };
  UITableManager<KeyRow> keys_{this, "Keyboard"};

  struct LineRow : UITableItem {
    Control<Text> text{this, "."};
  };
  Control<Node> equip_group_{this, "EquipGroup"}, sign_line_{this, "SignLine"};
  Control<Text> job_title_{this, "TextJobTitle"}, job_{this, "TextJob"}, sign_{this, "TextSign"};
  Control<Text> suit_title_{this, "TextSuitTitle"}, suit_parts_{this, "TextSuitParts"};
  UITableManager<LineRow> properties_{this, "Properties"};
  UITableManager<LineRow> suit_effects_{this, "SuitEffects"};

  Shared<ItemData> item_;
  WarehouseTipType type_ = WarehouseTipType::EMain;
  Ptr<const row::Item> item_cfg_;
  int32_t sell_count_ = 1;
  int32_t shown_held_ = 0;
  float top_before_keyboard_ = 0;
};

}  // namespace game
