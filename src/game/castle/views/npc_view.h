#pragma once

#include "game/castle/views/visable_element_view.h"
#include "game/config/tables/rows_fwd.h"

namespace game {

// One of the townspeople in the scene.
class NPCView : public VisableElementView {
 public:
  Ptr<const row::NpcBase> npcBase;
};

}  // namespace game
