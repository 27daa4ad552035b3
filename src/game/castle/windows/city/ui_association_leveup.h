#pragma once

#include "game/castle/gates/castle_gate_event.h"
#include "game/ui/window.h"

namespace game {

class CityPromoteCom;
class CityPromoteCondition;

// The promotion of the city to its next grade: the two grades, the conditions with their state, what it brings.
class UIAssociationLeveup : public UUIAutoGenWindow, public ICastleGateEventListener {
 public:
  // Makes it if needed, and shows it as a box.
  static void Open();

  bool OnEvent(const CastleGateEventArgs& args) override;
  // What a condition says, with the parts that are not met in red.
  static std::string ConditionText(const CityPromoteCondition& condition);

 protected:
  void InitModel() override;
  void OnUpdateLanaguage() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct ConditionRow : UITableItem {
    Control<Image> icon{this, "CondIcon"};
    Control<Text> desc{this, "CondDesc"};
  };
  struct RewardRow : UITableItem {
    void OnCreate() override;

    Control<Button> button{this, "."};
    Control<Image> image{this, "."};
    Control<Text> text{this, "Text"};
    std::string title, desc_key;
  };

  void Refresh();
  void Promote();
  static void OnPromoted();

  Control<Node> panel_{this, "Panel"};
  Control<Button> promote_{this, "promotionBtn"}, close_{this, "CloseBtn"};
  Control<Text> hint_{this, "wechatText"}, title_{this, "PromotionTitle"}, conditions_label_{this, "PromoteCndLabel"};
  Control<Image> cur_icon_{this, "CurCityIcon"}, next_icon_{this, "NextCityIcon"};
  Control<Text> cur_name_{this, "CurCityLabel"}, next_name_{this, "NextCityLabel"}, reward_label_{this, "RewardLabel"};
  Control<Node> rewards_area_{this, "PromotionReward"};
  UITableManager<ConditionRow> conditions_{this, "LevUpNeed"};
  UITableManager<RewardRow> rewards_{this, "Content"};
};

}  // namespace game
