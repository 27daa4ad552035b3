#pragma once

#include "game/castle/views/visable_element_view.h"

namespace game {

// The figure of an adventurer, a townsperson or a monster.
class CharacterView : public VisableElementView {
 public:
  bool HideHeadTips() const;
  void SetRotation(UQuaternion rotation);
};

}  // namespace game
