// The inside of PlayerDataManager, shared by the files of this folder.
#pragma once

#include <map>

#include "engine/scene/coroutine.h"
#include "game/core/ext/collections.h"
#include "game/data/player_data_manager.h"
#include "game/sim/kernel/element_pool.h"

namespace game {

struct PlayerDataManager::State {
  Shared<proto::Role> role;
  bool is_visited_city = false;
  std::optional<std::map<int32_t, Ptr<const row::CityLevel>>> city_configs;
  std::map<proto::BarnType, Bag> bags;

  BuildingMap buildings;
  std::set<int32_t> builds_type;
  tsl::ordered_map<int64_t, Shared<ReginInfoData>> regions;
  std::vector<int32_t> new_buildings;

  tsl::ordered_map<int32_t, Shared<MineralData>> mineral_points;
  std::vector<int32_t> new_mineral_points;
  std::vector<proto::MonsterGroup> monster_groups;

  RiskerMap riskers;
  // During a fill, the records of the city before it; empty otherwise.
  BuildingMap buildings_before;
  RiskerMap riskers_before;
  std::string lead_name;
  std::string partner_name;
  std::map<int64_t, Shared<proto::RiskerFreeStoryManager>> free_stories;
  std::vector<proto::PrizePoolInfo> prize_pools;

  tsl::ordered_map<int32_t, Shared<proto::PaperInfo>> equip_maps;
  std::map<int32_t, int32_t> times_made_without_map;
  CoroutineHandle equip_check;
};

// A building's or an adventurer's record. A city reply drops thousands of them and makes as many again; made in the
// element pool, each takes the place that one of its kind left, where the general heap would merge the freed places
// and then sort and split them again, at a cost that grows faster than the city.
template <class Record>
Shared<Record> MakeRecord(const auto& info) {
  return std::allocate_shared<Record>(sim::ElementAllocator<Record>(), info);
}

// The neutral value if the map lacks the key.
template <class Map>
typename Map::mapped_type ValueAt(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

// Searches of a map of models, in its order.
template <class Map, class Predicate>
typename Map::mapped_type FirstModel(const Map& map, Predicate matches) {
  return CollectionsGenericExtends::Find(map, [&](const auto& entry) { return matches(*entry.second); });
}

template <class Map, class Predicate>
std::vector<typename Map::mapped_type> ModelsWhere(const Map& map, Predicate matches) {
  return CollectionsGenericExtends::FindAll(map, [&](const auto& entry) { return matches(*entry.second); });
}

template <class Map, class Predicate>
int32_t CountModels(const Map& map, Predicate matches) {
  return static_cast<int32_t>(std::ranges::count_if(map, [&](const auto& entry) { return matches(*entry.second); }));
}

}  // namespace game
