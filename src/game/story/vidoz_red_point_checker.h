#pragma once

#include <cstdint>

namespace game {

// The red dots of the illustrated book. No treasure is offered until the server has said which are claimed.
struct VidozRedPointChecker {
  static bool CheckScentenceAvailable();
  static bool CheckTreasureAvailable();
  static bool CheckMiniMapExtraPointRewardAvailable(int32_t mini_map_id);
  static bool CheckMiniMapRewardAvailable(int32_t mini_map_id);
};

}  // namespace game
