#pragma once

#include "game/core/singleton.h"

namespace game {

// The client's copy of what the server has told it about the player.
class PlayerDataManager : public XSingleton<PlayerDataManager> {
 public:
  int CityPromotion() const;
  // Over all bags.
  int64_t GetItemNumByType(int32_t item_id) const;
};

}  // namespace game
