#pragma once

#include <cstdint>
#include <optional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"

namespace game {

// The red dots of the illustrated book. No treasure is offered until the server has said which are claimed.
struct VidozRedPointChecker {
  static bool CheckScentenceAvailable();
  static bool CheckTreasureAvailable();
  static bool CheckMiniMapExtraPointRewardAvailable(int32_t mini_map_id);
  static bool CheckMiniMapRewardAvailable(int32_t mini_map_id);
  // The player's entry for a level of the area, if the level has been reached.
  static std::optional<proto::BarrierPointInfo> GetBarrierPointInfo(const proto::SceneAreaInfo& area_info,
                                                                    int32_t level_id);
  // Whether the reward of that level has been claimed.
  static bool ContainsLevelReward(const row::SceneArea& scene_area, int32_t level_id, int32_t mini_map_id);
};

}  // namespace game
