// The everyday lookups in the client's tables. The row types are in tables/*_rows.h.
//
//   Ptr<const row::Item> item = FindRow<row::Item>(id);
//   auto recipes = FindRows<row::RecipeItem>([&](const auto& recipe) { return recipe.BuildingID == id; });
#pragma once

#include "game/config/excel_to_json_config_manager.h"
#include "game/config/tables/building_levels.h"

namespace game {

template <class Row>
Ptr<const Row> FindRow(int32_t id) {
  return ExcelToJSONConfigManager::Current()->GetConfigByID<Row>(id);
}

// The first in file order.
template <class Row>
Ptr<const Row> FindRow(FindCondition<Row> auto&& condition) {
  return ExcelToJSONConfigManager::Current()->FirstConfig<Row>(condition);
}

template <class Row>
std::vector<Ptr<const Row>> FindRows(FindCondition<Row> auto&& condition) {
  return ExcelToJSONConfigManager::Current()->GetConfigs<Row>(condition);
}

template <class Row>
std::vector<Ptr<const Row>> AllRows() {
  return ExcelToJSONConfigManager::Current()->GetConfigs<Row>();
}

// That level of a building's kind, as `FindBuildingLevel(tables, building, level)` finds it.
inline Ptr<const row::BuildingLevel> FindBuildingLevel(int32_t building, int64_t level) {
  return FindBuildingLevel(*ExcelToJSONConfigManager::Current(), building, level);
}

inline Ptr<const row::ConstantValue> Constants() { return ExcelToJSONConfigManager::Current()->Constants(); }

}  // namespace game
