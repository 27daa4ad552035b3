#pragma once

#include "game/core/singleton.h"

namespace game {

// The grids of the castle's zones.
class CastleGridManager : public XSingleton<CastleGridManager> {
 public:
  std::vector<int32_t> GetReginIDs() const;
  // The blocks that border on that one.
  std::vector<int32_t> GetConnectReginIDs(int32_t block_id) const;
  void RefreshLine();
};

}  // namespace game
