#pragma once

#include <vector>

#include "game/config/tables/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/base/uui_window.h"

namespace game {

// The points of a map that are there to be explored.
class UIExploreMode : public UUIAutoGenWindow {
 public:
  // Whether the window is there, shown or not.
  static bool IsExploreModeEnable();
  // Those of the player's race.
  static std::vector<Ptr<const row::ExplorePointData>> GetDataCollection();
  static std::vector<Ptr<const row::ExplorePointData>> GetCurrentDataListByMap(int32_t map_id);
  static Ptr<const row::ExplorePointData> GetPointDataByCommissionID(int32_t config_id);
  static int32_t GetUnlockFog(int32_t map_id);
  // What the main screen's explore button shows: 2 a reward waits, 1 a point is ready to be taken on (with the power
  // it asks for), 0 neither.
  static int32_t StateCheck(int32_t& needed_power);
  static void InitAllBoxs();
  // Those of the current scene.
  static std::vector<Ptr<const row::ExplorePointData>> GetCurrentDataList();

  void OnExplorePointByPointID(int32_t point_id, bool first_target);
  void UpdatePinch(float delta);

  // The point to go to when it opens.
  int32_t firstTarget = 0;
  static void UpdateAllNPCState();
  static void UpdateNpcState(int32_t config_id, proto::CommissionStatusType status);
};

}  // namespace game
