// The cards of the city level-up ceremony, one for each thing that the new level brings.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/data/level_up_data.h"
#include "game/ui/ext/nodes.h"

namespace game {

class UICityLevelUpAnimateScrollView;

// Told whether to show a tip, the card's root and what it stands for.
using LevelUpItemClick = std::function<void(bool, Ref<Node>, const LevelUpData&)>;

// One card: its icon, and the marks of what is new, which its overlay shows once the card has come in.
class LevelUpItemView {
 public:
  LevelUpItemView(Ref<Node> root, LevelUpData data, const Object& owner, LevelUpItemClick on_click);

  // Lays a copy over the card that shows what is new; it takes no taps, so that they reach the card.
  void ShowTip();

  Ref<Node> Root() const { return root_; }
  const LevelUpData& Data() const { return data_; }

 private:
  Ref<Node> root_, tip_;
  LevelUpData data_;
};

class LevelUpDataListCtrl {
 public:
  void Init(Ref<UICityLevelUpAnimateScrollView> scroll_view, Ref<Node> item_template, const Object& owner,
            LevelUpItemClick on_click);
  // Copies the template for each, and lets the row bring them in; `on_end` runs once the last has arrived.
  void SetItems(const std::vector<LevelUpData>& items, std::function<void()> on_end);

  const std::vector<LevelUpItemView>& Items() const { return items_; }

 private:
  Ref<UICityLevelUpAnimateScrollView> scroll_view_;
  Ref<Node> template_;
  const Object* owner_ = nullptr;
  LevelUpItemClick on_click_;
  std::vector<LevelUpItemView> items_;
};

}  // namespace game
