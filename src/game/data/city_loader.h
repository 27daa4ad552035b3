#pragma once

#include <cstdint>
#include <functional>

namespace proto {
class S2C_QueryCityInfo;
}

namespace game {

// Asks for a city, 0 being the player's own, and for all else that entering a castle needs. `on_loaded` runs once the
// store holds the city. While `is_awaited` holds, a refusal is met by asking for the city again a moment later, and
// the last refusal by a box that says so and asks again when it is answered, so that a castle never waits in silence.
void LoadCityData(int64_t player_id, std::function<void(const proto::S2C_QueryCityInfo&)> on_loaded = {},
                  std::function<bool()> is_awaited = {});

}  // namespace game
