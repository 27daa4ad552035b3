#pragma once

#include <functional>

#include "game/risker/adventurer_bag_filter.h"
#include "game/ui/window.h"

namespace game {

// The roster's filter panel: a check button for each filter of the tab shown, the professions and whether at work or
// free, and one that turns them all on or off. Its marks follow the shared flags.
class AdventurerFilterWindow : public ControlOwner {
 public:
  // `hidden` hears of every hide.
  void Init(Ref<Node> root, AdventurerBagFilterSubSystem& filter, std::function<void()> hidden);
  // Shows the groups of that tab; the roster's "all" tab has no filters.
  void Show(RiskerListTabType tab);
  void Hide();
  bool IsShown() const;
  // Marks each button from its flag.
  void Refresh();

 private:
  AdventurerBagFilterSubSystem* filter_ = nullptr;
  std::function<void()> hidden_;
  Control<Node> top_{this, "TopLayerOut"};
  Control<Button> close_{this, "FilterWinClose"}, all_{this, "FilterAllBtn"};
  Control<Node> all_mark_{this, "FilterAllBtn/Select"};
  Control<Text> career_label_{this, "CarrerLabel"}, work_label_{this, "WorkLabel"};
  Control<Node> fight_layout_{this, "FightLayout"}, life_layout_{this, "LifeLayout"};
  Control<Node> fight_work_layout_{this, "FightWorkLayout"}, life_work_layout_{this, "LifeWorkLayout"};
};

}  // namespace game
