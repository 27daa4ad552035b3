// The lists that the store keeps in the device's preferences, as "3|7|".
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "game/data/store/state.h"

namespace game {
namespace {

// Keeps lists of ids as text in the device's preferences, each under a key that begins with a
// player's or a building's id. The two lists of new marks have a working copy in `state_`: an Init
// method fills it, the changes edit it, and a save writes it back whole. So the player id must be
// set and the Init method run before the first save, or the stored list is replaced by one that
// lacks its old marks. The collector lists have no working copy, and each call goes to the
// preferences.
std::string NewBuildingsKey(int64_t player_id) { return std::to_string(player_id) + "NewBuildingList"; }
std::string NewMineralsKey(int64_t player_id) { return std::to_string(player_id) + "NewMineralPointList"; }
std::string CollectorsKey(int64_t building_id) { return std::to_string(building_id) + "buildingCollect"; }

// A piece that does not parse as an `Id` is skipped and the rest is kept, so "3|x|7|" loads as {3,
// 7}.
template <class Id>
std::vector<Id> LoadIdList(const std::string& key) {
  const std::string text = Preferences::GetText(key);
  std::vector<Id> ids;
  for (const std::string_view piece : Split(text, '|')) {
    if (const auto id = ParseNumber<Id>(piece)) ids.push_back(*id);
  }
  return ids;
}

template <class Id>
void SaveIdList(const std::string& key, const std::vector<Id>& ids) {
  std::string text;
  // The bar follows every id, also the last. An empty list gives an empty text, which still
  // overwrites what the key held.
  for (const Id id : ids) text += std::to_string(id) + '|';
  Preferences::SetText(key, text);
}

// Takes out one occurrence and keeps the order of the rest: {3, 7, 3} without 3 becomes {7, 3}.
// The result tells the caller whether there is a change to save.
bool RemoveFirstMark(std::vector<int32_t>& ids, int32_t id) {
  const auto found = std::ranges::find(ids, id);
  if (found == ids.end()) return false;
  ids.erase(found);
  return true;
}

}  // namespace

const std::vector<int32_t>& PlayerDataManager::newBuildingList() const { return state_->new_buildings; }

void PlayerDataManager::InitNewBuildingList() {
  state_->new_buildings = LoadIdList<int32_t>(NewBuildingsKey(player_id_));
}

void PlayerDataManager::SaveNewBuildingList() const { SaveIdList(NewBuildingsKey(player_id_), newBuildingList()); }

void PlayerDataManager::AddBuildNew(int32_t building_id) {
  if (!Contains(newBuildingList(), building_id)) RecognizerBuilding({building_id});
}

// Appends without looking for duplicates; `AddBuildNew` makes that check before it comes here.
void PlayerDataManager::RecognizerBuilding(const std::vector<int32_t>& building_ids) {
  std::ranges::copy(building_ids, std::back_inserter(state_->new_buildings));
  SaveNewBuildingList();
}

void PlayerDataManager::ResetNewBuildingList(std::vector<int32_t> building_ids) {
  state_->new_buildings = std::move(building_ids);
  SaveNewBuildingList();
}

void PlayerDataManager::SetBuidlingOld(int32_t building_id) {
  if (RemoveFirstMark(state_->new_buildings, building_id)) SaveNewBuildingList();
}

const std::vector<int32_t>& PlayerDataManager::newMineralPointList() const { return state_->new_mineral_points; }

void PlayerDataManager::InitNewMineralPointList() {
  state_->new_mineral_points = LoadIdList<int32_t>(NewMineralsKey(player_id_));
}

void PlayerDataManager::SaveNewMineralPointList() const {
  SaveIdList(NewMineralsKey(player_id_), newMineralPointList());
}

// Changes the list in memory only. The mark reaches the preferences with the next
// `SaveNewMineralPointList`, called directly or by `SetMineralPointOld`.
void PlayerDataManager::RecognizerMineralPoint(int32_t point_id) {
  if (!Contains(newMineralPointList(), point_id)) state_->new_mineral_points.push_back(point_id);
}

void PlayerDataManager::SetMineralPointOld(int32_t point_id) {
  if (RemoveFirstMark(state_->new_mineral_points, point_id)) SaveNewMineralPointList();
}

void PlayerDataManager::SetCollectPlayersAndBuildingID(int64_t building_id, const std::vector<int64_t>& risker_ids) {
  SaveIdList(CollectorsKey(building_id), risker_ids);
}

std::vector<int64_t> PlayerDataManager::GetCollectPlayersAndBuildingID(int64_t building_id) const {
  return LoadIdList<int64_t>(CollectorsKey(building_id));
}

}  // namespace game
