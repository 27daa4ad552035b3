#pragma once

#include <array>
#include <vector>

#include "game/castle/windows/city/level_up_data_list_ctrl.h"
#include "game/data/level_up_data.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/window.h"

namespace game {

class CityLevelUpBottmItem;
class UICityLevelUpAnimateScrollView;

// The ceremony for a new city level: the level, its rewards, what it opens, and what the next levels will.
class UICityLevelUp : public UUIAutoGenWindow {
 public:
  // Fills and starts it, once, right after it was made.
  void SetLevel(int32_t last_level, int32_t cur_level);

  // Each runs once, when the window hides.
  Signal<> OnHideEvent;
  // Whether the last role drop raised the city's level.
  static bool& isLevelUp() { return Global<LastDrop>().raised_level; }

  // Up to three features that the levels after `cur_level` open, for the player's race.
  static std::vector<int32_t> GetOpenIDs(int32_t cur_level);
  // Gives the tip of what a city level brings its title and description: a building's name and what it does, a
  // product's own tip, a piece of gear's recipe. False for the goods that have no tip.
  static bool DescribeChange(const LevelUpData& data, UUISimpleItemInfo::Builder& builder);
  // The back key closes it as a tap anywhere does, once it may be closed.
  bool CloseOpenTip() override { return PressByKey(*close_btn_); }

 protected:
  void InitModel() override;
  void OnUpdateLanaguage() override;
  void OnShow() override;
  void OnHide() override;

 private:
  struct LastDrop {
    bool raised_level = false;
  };

  void SetRewards(int32_t cur_level);
  void SetRewardSlot(const row::CityLevel* level, size_t index, Image& icon, Text& number, Node& slot);
  void ArrangeList();
  void RecognizeNewBuildings();
  void OnValueChanged();
  void OnItemClick(bool show, Ref<Node> root, const LevelUpData& data);
  void ShowPreview();
  void CloseWindow();

  static Coroutine Opening(Ref<UICityLevelUp> window);
  static Coroutine Closing(Ref<UICityLevelUp> window);
  static Coroutine ShowEffects(Ref<UICityLevelUp> window);
  static Coroutine FlyBadge(Ref<UICityLevelUp> window);
  void MakeNearbyAdventurersReact();

  std::vector<LevelUpData> level_up_data_list_;
  int32_t last_level_ = 0, cur_level_ = 0;
  bool last_show_ = false;
  LevelUpDataListCtrl list_ctrl_;
  std::vector<Ref<Graphic>> reward_graphics_;
  Ref<Node> effect_, effect_1_;

  Control<Button> close_btn_{this, "CloseBtn"};
  Control<Text> close_hint_{this, "clickClosePanelTF"};
  Control<Image> mask_bg_{this, "MASKBG"};
  Control<Node> boy_{this, "HumanBoyBody"}, girl_{this, "HumanGirlBody"}, desc_bg_{this, "BgDescCityLevelUp"};
  Control<Node> ribbon_{this, "ImgRibbonBlue"}, leaf_l_{this, "ImgLvBgBadgeLeafL"}, leaf_r_{this, "ImgLvBgBadgeLeafR"};
  Control<Image> badge_{this, "ImgLvBgBadge"};
  Control<Node> badge_back_{this, "ImgLvBgBadgeBack"};
  Control<Text> level_{this, "CityLevel"}, headline_{this, "TextCityLevelUp"},
      reward_title_{this, "TextNameLevelReward"};
  Control<Node> gold_reward_{this, "goldReward"}, diamond_reward_{this, "diamondReward"};
  Control<Image> gold_icon_{this, "GoldIcon"}, diamond_icon_{this, "DiamondIcon"};
  Control<Text> gold_num_{this, "TextGoldNum"}, diamond_num_{this, "TextDiamondNum"};
  Control<UiRect> template_{this, "FuncItem1"};
  Control<UICityLevelUpAnimateScrollView> scroll_view_{this, "NewFuncUnlock"};
  Control<Button> left_{this, "BtnLeftCityLevelUp"};
  Control<Node> right_{this, "BtnRightCityLevelUp"};
  Control<Node> bottom_new_{this, "bottomNew"}, bottom_image_{this, "bottomImage"};
  Control<Node> effect_root_{this, "UIEffect_ShengJi_TongYong"}, effect_root_1_{this, "UIEffect_ShengJi_TongYong_1"};
  std::array<Control<Node>, 3> item_nodes_{{{this, "item0"}, {this, "item1"}, {this, "item2"}}};
  std::vector<Ref<CityLevelUpBottmItem>> items_;
};

}  // namespace game
