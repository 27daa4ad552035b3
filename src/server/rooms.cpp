/*
 * Keeps one entry per walking player and one deadline per ordered pair of asker and asked; leaving
 * clears the player from both maps.
 */
#include "server/rooms.h"

namespace server {

std::optional<int64_t> Rooms::CityOf(int64_t player_id) const {
  const auto found = walkers_.find(player_id);
  if (found == walkers_.end()) return std::nullopt;
  return found->second.city_id;
}

void Rooms::Enter(int64_t player_id, int64_t city_id, const proto::PVector3& position) {
  walkers_[player_id] = {city_id, position};
}

std::optional<int64_t> Rooms::Leave(int64_t player_id) {
  // Read before the erase, which would lose the city to return.
  const std::optional<int64_t> city = CityOf(player_id);
  walkers_.erase(player_id);
  // Questions go whether the player asked or was asked.
  std::erase_if(questions_, [player_id](const auto& question) {
    return question.first.first == player_id || question.first.second == player_id;
  });
  return city;
}

void Rooms::Move(int64_t player_id, const proto::PVector3& position) {
  if (const auto found = walkers_.find(player_id); found != walkers_.end()) found->second.position = position;
}

std::vector<int64_t> Rooms::WalkersIn(int64_t city_id) const {
  std::vector<int64_t> found;
  for (const auto& [id, walker] : walkers_) {
    if (walker.city_id == city_id) found.push_back(id);
  }
  return found;
}

proto::PVector3 Rooms::PositionOf(int64_t player_id) const {
  const auto found = walkers_.find(player_id);
  return found == walkers_.end() ? proto::PVector3() : found->second.position;
}

// Asking again replaces the earlier deadline; 1 asking 2 is separate from 2 asking 1.
void Rooms::Ask(int64_t asker_id, int64_t asked_id, int64_t until) { questions_[{asker_id, asked_id}] = until; }

bool Rooms::TakeQuestion(int64_t asker_id, int64_t asked_id, int64_t now) {
  const auto found = questions_.find({asker_id, asked_id});
  if (found == questions_.end()) return false;
  // The deadline itself still counts: with 5000, a call at 5000 succeeds and one at 5001 fails,
  // yet either removes the question.
  const bool is_open = now <= found->second;
  questions_.erase(found);
  return is_open;
}

}  // namespace server
