#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/widgets/graphics/shaped_graphics.h"
#include "game/ui/window.h"

namespace game {

struct TribeInfoData;

// The player's friendship with the tribes that give orders: the tribes on the left, and for the chosen one its
// figure, words, lock, friendship level and bar, the reward of its level, the first level rewards, and a button that
// claims what is due.
class UITribe : public UUIAutoGenWindow {
 public:
  // One entry of a friendship level's reward.
  enum class RewardType { Item = 0, CityExp, PeopleBase, PeopleDefaultPeople, EventID, BuildLevelID, BluePrint };
  struct RewardData {
    RewardType Type = RewardType::Item;
    int32_t ItemID = 0;
    int32_t ItemCount = 0;
    int32_t BuildLevelID = 0;
  };
  static constexpr int kShownLevels = 5;

  // The tribe to choose when the list is next built.
  void OpenTribeByID(int32_t tribe_id);
  void ShowInit();
  void OnTribeSelected(int row);
  void ShowInfo(const Shared<TribeInfoData>& tribe);
  // Entries with a negative kind are left out.
  static std::vector<RewardData> CreateRewardData(const row::TribeReward& level);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdateUIData() override { ShowInit(); }

 private:
  struct TribeRow : UITableItem {
    void OnCreate() override;
    void Draw();

    UITribe* window = nullptr;
    Shared<TribeInfoData> tribe;
    bool selected = false;
    Control<Button> button{this, "."};
    Control<Image> icon{this, "TribeIcon"};
    Control<Text> name{this, "TribeName"};
    Control<Node> lock{this, "TribeLock"}, red_dot{this, "TribeRedDot"}, selection{this, "TribeSelect"};
  };
  // One reward of a level, as an icon that tells what it is when tapped.
  struct RewardIcon : UITableItem {
    void OnCreate() override;
    void Set(const RewardData& reward);

    RewardData data;
    Control<Image> icon{this, "RewardIcon"};
    Control<Text> count{this, "RewardCount"};
  };
  struct LevelRow : UITableItem {
    void OnCreate() override;

    RewardData data;
    Control<Image> icon{this, "RewardIcon"};
    Control<Node> cell{this, "LevelReward"}, top_crown{this, "TopCrown"};
    Control<Text> level{this, "tx_lv"}, count{this, "RewardCount"};
    Control<Node> claimed{this, "i_hadreward"}, arrow{this, "Arrow"}, glow{this, "Effect_beijingxuanzhuanguang"};
    Control<UUISpriteSelection> back{this, "."}, state{this, "LevelState"};
  };

  static void ShowTip(const RewardData& reward, Ref<Node> anchor);
  static void ShowRewardIcon(Ref<Image> icon, Ref<Text> count, const RewardData& reward);
  void ShowLevels(const TribeInfoData& tribe);
  void ShowFigure(const row::Tribe& config);
  void DestroyFigure();

  int32_t SelectedTribeID = 0;
  int lastSel = 0;
  Shared<TribeInfoData> Data;
  Ref<Node> figure_;
  int32_t figure_looks_ = 0;

  Control<Button> close_{this, "Close"}, shop_{this, "bt_tribeshop"}, orders_{this, "bt_tribecommission"};
  Control<Button> claim_{this, "bt_rewardall"};
  Control<Node> panel_{this, "bg0"}, claim_dot_{this, "rewardreddot"}, lock_{this, "lb_lock"};
  Control<Node> picture_{this, "Picture"};
  Control<Text> name_{this, "tx_itemName"}, talk_{this, "CharcaterSayText"}, desc_{this, "tx_tribedes"};
  Control<Text> lock_desc_{this, "tx_lockdes"}, level_{this, "tx_level"}, progress_{this, "tx_pro"};
  Control<Text> top_level_{this, "tx_maxLevel"};
  Control<Slider> bar_{this, "s_friend_pro"};
  Control<UUISpriteSelection> reward_state_{this, "i_rewardstate"};
  Control<Toggle> info_tab_{this, "ToggleInfo"};
  Control<Text> info_caption_{this, "TxetInformation"};
  UITableManager<TribeRow> tribes_{this, "Content"};
  UITableManager<RewardIcon> level_reward_{this, "RewardStateContent"};
  UITableManager<LevelRow> levels_{this, "LevelStateContent"};
};

}  // namespace game
