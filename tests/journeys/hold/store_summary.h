// What the store of the client and the server must agree on once the game is at rest, written out so that a
// difference shows where it lies.
#pragma once

#include <fmt/ranges.h>

#include <map>
#include <set>
#include <string>

#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "server/rule.h"

namespace test {

inline std::string Summary(const proto::Role& role, const std::map<int64_t, std::string>& buildings,
                           const std::set<int64_t>& riskers) {
  std::map<int32_t, int64_t> properties;
  for (const auto& property : role.properties()) properties[property.type()] = property.value();
  return fmt::format("properties {}\nbuildings {}\nadventurers {}", properties, buildings, riskers);
}

inline std::string StoreSummary() {
  const game::PlayerDataManager& store = game::PlayerDataManager::S();
  std::map<int64_t, std::string> buildings;
  for (const auto& [id, building] : store.Buildings()) {
    buildings[id] = fmt::format("{}:{}", building->Level(), static_cast<int>(building->GetBuildingStatus()));
  }
  std::set<int64_t> riskers;
  for (const auto& risker : store.AllRisker()) riskers.insert(risker->Info().risker_id());
  // A new account has no role until its lord is made.
  return Summary(store.RoleInfo() ? *store.RoleInfo() : proto::Role(), buildings, riskers);
}

inline std::string ServerSummary(const server::Player& player) {
  std::map<int64_t, std::string> buildings;
  for (const auto& building : player.buildings()) {
    buildings[building.id()] = fmt::format("{}:{}", building.level(), static_cast<int>(building.status()));
  }
  std::set<int64_t> riskers;
  for (const auto& risker : player.riskers()) riskers.insert(risker.risker_id());
  return Summary(player.role(), buildings, riskers);
}

}  // namespace test
