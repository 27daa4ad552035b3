#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/base/uui_window.h"

namespace game {

// The ceremony for an equipment map that was learned, or has earned a reward.
class UIEquipMakeGetReward : public UUIAutoGenWindow {
 public:
  void SetEquipReward(int32_t equip_id, Ptr<const row::EquipMap> map);
  void SetEquipReward(Ptr<const row::EquipMapReward> reward, Ptr<const row::EquipMap> map, int32_t series_id);
};

}  // namespace game
