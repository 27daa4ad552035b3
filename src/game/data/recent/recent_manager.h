#pragma once

#include "game/core/singleton.h"
#include "game/data/recent/recent_kinds.h"

namespace game {

// Puts entries into the logs of the adventurers and buildings that the store knows:
// `RecentManager::S().AddRecent(MakeShared<RecentWorking>(risker_id, building_id))`.
class RecentManager : public XSingleton<RecentManager> {
 public:
  // One of the type None is dropped.
  void AddRecent(const Shared<BaseRecent>& entry);
  void AddBuildingRecent(const Shared<BaseRecent>& entry);
  static bool ContainsBuildingRecent(RecentType type);
  void LoadRiskerRecent(int64_t risker_id);
  void LoadBuildingRecent(int64_t building_id);
};

}  // namespace game
