#pragma once

#include "game/ui/window.h"

namespace game {

// A skill that a job brings or a tutor teaches, with whether it is certain: its icon, "sure" or "maybe", and its
// name and description in a tip when pressed.
struct SkillChanceRow : UITableItem {
  void OnCreate() override;
  // A weight below 1 is certain. A skill without a row is logged and shows nothing.
  void Set(int32_t skill, int32_t weight);

  Control<Image> icon{this, "IconSkill"};
  Control<Text> get{this, "TextGet"};
  Control<Button> button{this, "."};
  int32_t skill_id = 0;
  // Where the tip opens: the window, over the lists that clip the row.
  Ref<Node> tipParent;
};

}  // namespace game
