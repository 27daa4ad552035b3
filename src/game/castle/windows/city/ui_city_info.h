#pragma once

#include "game/castle/windows/city/city_info_judgement.h"
#include "game/ui/window.h"

namespace game {

// The state of the city at a glance: on the left what may need the player's attention (how content the adventurers
// are, the best food made, whether the food keeps up, the housing), in the middle the level, experience and
// prosperity, and on the right the reputation and how far the city explores. Everything is worked out afresh from the
// store and the tables at each showing.
class UICityInfo : public UUIAutoGenWindow {
 public:
  // One row of a column.
  struct ValueData {
    std::string Title;
    std::string Value;
    int32_t Icon = 0;
    // 1 marks a row that needs attention, and opens its tip while pressed.
    int32_t showIcon = 0;
    // The two parts of the tip, joined by "^".
    std::string Desc;
  };

  // The left column as the store stands now; a row that cannot be made is left out. Also sets the evaluation line.
  std::vector<ValueData> LeftRows();
  std::vector<ValueData> MidRows() const;
  std::vector<ValueData> RightRows() const;

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct LeftRow : UITableItem {
    Control<Node> btn_item{this, "BtnItem"};
    Control<Text> name{this, "TextName"};
    Control<Text> value{this, "TextValue"};
    Control<Node> flag{this, "ImgFlg"};
    Control<Text> flag_text{this, "TextFlg"};
    Control<UiRect> flag_pos{this, "ObjFlgPos"};
  };
  struct ValueRow : UITableItem {
    Control<Text> name{this, "TextName"};
    Control<Text> value{this, "TextValue"};
  };

  void ReadCityValues();
  void ShowLeft();
  void ShowTip(const LeftRow& row, const ValueData& data);
  void HideTip();

  std::optional<ValueData> SatisfactionRow();
  std::optional<ValueData> FoodLevelRow() const;
  std::optional<ValueData> FoodSupplyRow() const;
  ValueData HousingRow() const;
  std::pair<std::string, std::string> NoFoodTexts() const;

  int32_t city_level_ = 0;
  int64_t cur_exp_ = 0;
  int64_t prosperous_ = 0;
  int64_t reputation_ = 0;
  std::vector<ValueData> left_;

  Control<UiRect> panel_{this, "Panel"};
  Control<Text> title_{this, "TextTitle"};
  Control<Image> evaluate_bg_{this, "ImgEvaluateBg"};
  Control<Text> satis_{this, "TextSatis"};
  UITableManager<LeftRow> left_rows_{this, "LeftContent"};
  Control<UiRect> tip_{this, "ImgTip"};
  Control<Text> tip_title_{this, "TextTipTitle"};
  Control<Text> tip_desc_{this, "TextTipDesc"};
  UITableManager<ValueRow> mid_rows_{this, "MidContent"};
  UITableManager<ValueRow> right_rows_{this, "RightContent"};
  Control<Button> close_{this, "Close"};
};

}  // namespace game
