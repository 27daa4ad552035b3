#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// A sign over a feature that has just opened in the scene. Its first tap tells the server, which lets it go.
class ClickUnlockTips : public Component {
 public:
  void SetClickID(int32_t open_id);
  void OnTipsClick();

  bool bClick = false;
  // Of the `Open` row that the sign announces.
  int32_t ClickID = 0;
  FIELDS(bClick, ClickID)
};

}  // namespace game
