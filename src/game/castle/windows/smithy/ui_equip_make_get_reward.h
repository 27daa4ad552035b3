#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

// The ceremony for an equipment map that was learned, or has earned a reward: the panel of the reward's kind fades
// in piece by piece, and a tap on the background fades it out and closes it.
class UIEquipMakeGetReward : public UUIAutoGenWindow {
 public:
  void SetEquipReward(int32_t equip_id, Ptr<const row::EquipMap> map);
  void SetEquipReward(Ptr<const row::EquipMapReward> reward, Ptr<const row::EquipMap> map, int32_t series_id);

  // The name and description of a reward reached, as the ceremony shows them.
  static std::pair<std::string, std::string> GetRewardNameAndDesc(const row::EquipMapReward& reward,
                                                                  const row::EquipMap& map, int32_t series_id);

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct ReduceCell : UITableItem {
    Control<Image> icon{this, "Icon"};
    Control<Text> count{this, "Count"};
  };

  void SetEquipIcon(const row::EquipMapReward& reward, const row::EquipMap& map);
  void SetReduceItems(const row::EquipMapReward& reward);
  void SetEquipAdvance(const row::EquipMapReward& reward, const row::EquipMap& map, int32_t series_id);
  std::vector<Ref<Graphic>> FadedInOrder() const;
  void Close();

  int32_t _nRewardType = 0;
  bool closing_ = false;

  Control<Button> background_{this, "Background"};
  Control<UiRect> board_{this, "Board"};
  Control<UiRect> reduce_panel_{this, "ReducePanel"};
  Control<UiRect> advance_panel_{this, "AdvancePanel"};
  Control<UiRect> unlock_panel_{this, "UnlockPanel"};
  Control<Image> effect_{this, "Effects"};
  Control<Image> ribbon_{this, "Ribbon"};
  Control<Text> name_{this, "RewardName"};
  Control<Text> desc_{this, "RewardDesc"};
  Control<Image> icon_{this, "EquipIcon"};
  Control<Image> old_icon_{this, "OldIcon"};
  Control<Image> new_icon_{this, "NewIcon"};
  Control<UiRect> arrow_{this, "AdvanceArrow"};
  Control<UiRect> advance_icon_{this, "AdvanceIcon"};
  Control<Text> close_tip_{this, "CloseTip"};
  UITableManager<ReduceCell> reduce_{this, "ReduceItems"};
};

}  // namespace game
