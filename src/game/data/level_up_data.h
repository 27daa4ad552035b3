#pragma once

#include <string>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

BOOST_DEFINE_FIXED_ENUM_CLASS(ShowChangeType, uint8_t, EBuildingState, ENewGrain)

// One thing that a new city level brings: a building, more or higher ones of a kind, or a product.
struct LevelUpData {
  static constexpr int32_t kUnreachable = -1;

  bool IsNewUnLock() const { return LastLevel == kUnreachable && LastLevel < CurLevel; }
  bool IsLevelIncrease() const { return LastLevel > 0 && LastLevel < CurLevel; }
  bool IsNumIncrease() const { return !IsNewUnLock() && LastNum < CurNum; }
  bool IsNewGet() const { return (LastNum == 0 || LastNum == -1) && CurNum > 0; }
  bool IsNewNum() const { return !IsNewGet() && LastNum < CurNum; }
  std::string ToString() const;

  ShowChangeType eShowType = ShowChangeType::EBuildingState;
  // The copies allowed, before and after.
  int32_t LastNum = 0;
  int32_t CurNum = 0;
  int32_t ConfigId = 0;
  // The highest level within reach, before and after.
  int32_t LastLevel = 0;
  int32_t CurLevel = 0;
  // One of the two is set.
  Ptr<const row::BuildingData> buildingData;
  Ptr<const row::Item> itemData;
};

// Works out from the tables what the step from one city level to another brings.
struct InstituteLevelUpChangeDataGenerator {
  // Buildings and then goods, the greatest news first.
  static std::vector<LevelUpData> GenerateChangeData(int32_t old_level, int32_t new_level);
  static std::vector<LevelUpData> GenerateBuildingStateChangeData(int32_t old_level, int32_t new_level);
  // Of the new level alone.
  static std::vector<LevelUpData> GenerateItemStateChangeData(int32_t new_level);
  static int32_t GetCurBuildingMaxLevel(int32_t building_id, int32_t city_level);
  // Below zero puts `a` first.
  static int LevelUpDataSortMethod(const LevelUpData& a, const LevelUpData& b);
};

}  // namespace game
