#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// One feature in the ceremony's strip of what the next levels open: its icon, name, description and when it opens.
class CityLevelUpBottmItem : public Component {
 public:
  void SetData(int32_t open_config_id, int32_t cur_level);

  int32_t openConfigID = -1;
};

}  // namespace game
