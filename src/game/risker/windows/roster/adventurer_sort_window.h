#pragma once

#include <functional>

#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

// The roster's sort drop-down: one button for each order, the chosen one marked.
class AdventurerSortWindow : public ControlOwner {
 public:
  // The key of an order's name.
  static std::string SortKey(SortType sort);

  // `shown` hears of every show and hide.
  void Init(Ref<Node> root, std::function<void(SortType)> chosen, std::function<void(bool)> shown);
  void Show(bool show);
  bool IsShown() const;
  // Marks that order's button as the chosen one.
  void Select(SortType sort);

 private:
  std::function<void(SortType)> chosen_;
  std::function<void(bool)> shown_;
  Control<Button> close_{this, "DropWinClose"};
};

}  // namespace game
