// Who walks through which city. Kept in memory alone: a restart or a lost connection empties the player's place.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/net/wire/schema.h"

namespace server {

class Rooms {
 public:
  // The city that the player walks through, or none.
  std::optional<int64_t> CityOf(int64_t player_id) const;
  // Leaves any other city first.
  void Enter(int64_t player_id, int64_t city_id, const proto::PVector3& position);
  // The city left; none when the player walked through none.
  std::optional<int64_t> Leave(int64_t player_id);
  void Move(int64_t player_id, const proto::PVector3& position);
  // Everybody walking through the city, by id.
  std::vector<int64_t> WalkersIn(int64_t city_id) const;
  proto::PVector3 PositionOf(int64_t player_id) const;

  // A question from one walker to another, such as for a hug, open until `until` (milliseconds since 1970).
  void Ask(int64_t asker_id, int64_t asked_id, int64_t until);
  // Whether that question is open at `now`; it is answered, and closed, by the call.
  bool TakeQuestion(int64_t asker_id, int64_t asked_id, int64_t now);

 private:
  struct Walker {
    int64_t city_id = 0;
    proto::PVector3 position;
  };
  std::map<int64_t, Walker> walkers_;
  // When each open question lapses, by asker and asked.
  std::map<std::pair<int64_t, int64_t>, int64_t> questions_;
};

}  // namespace server
