// The store's minerals, collection points and monster groups.
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/data/models/mineral_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/store/state.h"

namespace game {
namespace {

// An id with no row gives an empty list, so callers can loop over the result without a check of
// their own.
std::vector<int32_t> PointsOfMountain(int32_t mountain_id) {
  const auto mountain = FindRow<row::MineralMountain>(mountain_id);
  if (!mountain) return {};
  return mountain->MineralPointID;
}

// A point listed by several mountains is kept once, and its Count rises with each further listing.
// Mountains that list {5, 6} and {6, 7} give 5 a count of 1, 6 a count of 2 and 7 a count of 1.
// Ids without a MineralPoint row are left out.
tsl::ordered_map<int32_t, Shared<MineralData>> CountMineralPoints(const std::vector<int32_t>& mountain_ids) {
  tsl::ordered_map<int32_t, Shared<MineralData>> points;
  for (const int32_t mountain_id : mountain_ids) {
    for (const int32_t id : PointsOfMountain(mountain_id)) {
      if (points.contains(id)) {
        ++points[id]->Count;
      } else if (const auto point = FindRow<row::MineralPoint>(id)) {
        points[id] = MakeShared<MineralData>(1, point);
      }
    }
  }
  return points;
}

}  // namespace

void PlayerDataManager::UpdateMineralMountains(const std::vector<int32_t>& mountain_ids) {
  // The first list is what the player had already, so nothing in it is news.
  const bool marks_news = std::exchange(MineralDataInit, true);
  // Mountains are only ever added here: one that is missing from the new list stays, and one
  // already held is skipped.
  for (const int32_t mountain_id : mountain_ids) {
    if (HaveMineralMountain(mountain_id)) continue;
    MineralMountains.push_back(mountain_id);
    for (const int32_t id : PointsOfMountain(mountain_id)) {
      // MineralPoints() still holds the counts from before this call, because the map is replaced
      // only at the end. Moving that step up would make every new point look known.
      if (marks_news && !MineralPoints().contains(id)) RecognizerMineralPoint(id);
    }
  }
  if (marks_news) SaveNewMineralPointList();
  // Counted afresh from the full list, with new MineralData objects, so one kept from an earlier
  // call no longer follows the count.
  state_->mineral_points = CountMineralPoints(MineralMountains);
}

const tsl::ordered_map<int32_t, Shared<MineralData>>& PlayerDataManager::MineralPoints() const {
  return state_->mineral_points;
}

bool PlayerDataManager::HaveMineralMountain(int32_t mountain_id) const {
  return Contains(MineralMountains, mountain_id);
}

// The first positive id that the player lacks decides the answer, and later ones are not looked
// at. If 3 is held and 4 is not, the result is whether 4 is absent from newMineralPointList().
// With every point held it is false.
bool PlayerDataManager::IsUnlockNewMineral(int32_t mountain_id) const {
  for (const int32_t id : PointsOfMountain(mountain_id)) {
    if (id > 0 && !MineralPoints().contains(id)) return !Contains(newMineralPointList(), id);
  }
  return false;
}

std::vector<Ptr<const row::MineralPoint>> PlayerDataManager::GetMineralOutput(int32_t mountain_id) const {
  std::vector<Ptr<const row::MineralPoint>> output;
  for (const int32_t id : PointsOfMountain(mountain_id)) {
    if (id > 0 && MineralPoints().contains(id)) output.push_back(MineralPoints().at(id)->Data);
  }
  return output;
}

void PlayerDataManager::UpdateCollectPoints(const Records<proto::CollectionPoint>& points) {
  for (const auto& point : points) {
    // A record replaces the one with the same config_id, and points that the message does not name
    // stay as they were.
    CollectPoints.insert_or_assign(point.config_id(), point);
    for (const auto& place : point.gather_point()) {
      const auto gatherer = place.risker_id() > 0 ? GetRiskerInfoById(place.risker_id()) : nullptr;
      if (!gatherer) continue;
      gatherer->MutableInfo().set_last_start_collection_time(place.last_start_time());
      gatherer->MutableInfo().set_last_stop_collection_time(place.last_end_time());
    }
  }
}

std::vector<proto::CollectionPoint> PlayerDataManager::AllCollectPoints() const { return ValuesOf(CollectPoints); }

int64_t PlayerDataManager::GetRiskerIDByCollect(int32_t config_id) const {
  const proto::CollectionPoint point = ValueAt(CollectPoints, config_id);
  // Stays -1 when no place has a positive risker id. With several, the last wins: places with 12,
  // 0 and 15 give 15.
  int64_t gatherer = -1;
  for (const auto& place : point.gather_point()) {
    if (place.risker_id() > 0) gatherer = place.risker_id();
  }
  return gatherer;
}

void PlayerDataManager::UpdateMonsterGroup(const proto::MonsterGroup& group) {
  // Scene and spawn together are the key. Removing the old record first keeps at most one for each
  // pair, and an updated group moves to the end of the list.
  std::erase_if(state_->monster_groups, [&](const auto& each) {
    return each.scene_id() == group.scene_id() && each.spawn_id() == group.spawn_id();
  });
  state_->monster_groups.push_back(group);
}

std::vector<proto::MonsterGroup> PlayerDataManager::GetMonsterGroupBySceneID(int32_t scene_id) const {
  std::vector<proto::MonsterGroup> groups;
  std::ranges::copy_if(state_->monster_groups, std::back_inserter(groups),
                       [&](const auto& each) { return each.scene_id() == scene_id; });
  return groups;
}

}  // namespace game
