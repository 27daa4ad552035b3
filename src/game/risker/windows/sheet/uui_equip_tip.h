#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/models/risker_info_data.h"
#include "game/ui/ui_tools.h"
#include "game/ui/window.h"

namespace game {

// The cards of one or two pieces of equipment side by side: the left for the piece worn in that slot, or the only one,
// the right for a piece of the bag that the player weighs against it, each property of which is marked better, worse
// or equal. It sends nothing; its buttons run the caller's actions with their card's piece.
class UUIEquipTip : public UUIAutoGenWindow {
 public:
  using Action = std::function<void(const EquipData&)>;

  // A right line's mark against the left card: 1 better, 2 worse, 3 equal or nothing to compare.
  static int ComparePro(const buffLogicData& line, const std::optional<std::vector<buffLogicData>>& left,
                        bool has_left);
  // The lines of a piece, its fixed properties first and then by property; none without a property-number row.
  static std::optional<std::vector<buffLogicData>> GetEquipProperty(const EquipData& piece);
  // The suit's name with how many of its pieces the adventurer wears, of how many.
  static std::string GetSuitTitleName(const row::EquipSet& set, int worn);

  // The window is shown first, as a confirm window.
  void ShowTip(int64_t risker_id, const Shared<EquipData>& left, const Shared<EquipData>& right,
               std::vector<std::string> left_keys, std::vector<Action> left_actions,
               std::vector<std::string> right_keys, std::vector<Action> right_actions);
  // Hides it because a drag began; the sheet then keeps what is chosen.
  void OnDragHide(bool flag);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  struct LineRow : UITableItem {
    Control<Text> name{this, "TextProperty"}, value{this, "proValue"};
    Ref<Node> up, down;
  };
  struct TextRow : UITableItem {
    Control<Text> text{this, "."};
  };
  struct ButtonRow : UITableItem {
    void OnCreate() override {
      OnClick(button, SoundID::EClick, [this] {
        // The action may close the tip, and this row with it.
        const Action run = action;
        const Shared<EquipData> piece = held;
        if (run && piece) run(*piece);
      });
    }

    Control<Button> button{this, "."};
    Control<Text> label{this, "Text"};
    Action action;
    Shared<EquipData> held;
  };
  struct Card {
    Ref<Node> root, equipped, line1, suit_root, line2, desc_root;
    Ref<Text> level, name, job_title, job, made_by, suit_title, desc;
    Ref<Image> quality;
    UITableManager<LineRow> lines;
    UITableManager<TextRow> suit_names, suit_effects;
    UITableManager<ButtonRow> buttons;
  };

  void BindCard(Card& card, bool right);
  void FillCard(Card& card, const EquipData& piece, bool right, const std::vector<std::string>& keys,
                const std::vector<Action>& actions);
  void SetDesc(Card& card, const EquipData& piece);
  void SetSuit(Card& card, const EquipData& piece);

  Shared<RiskerInfoData> _riskerData;
  Shared<EquipData> _equipData, _compareEquipData;
  std::optional<std::vector<buffLogicData>> _leftTipProLogicDataList;
  int _updatePosFlg = 0;
  bool DragHideFlag = false;
  Card left_, right_;
  Control<Node> panel_{this, "Panel"}, panel_right_{this, "PanelRight"};
};

}  // namespace game
