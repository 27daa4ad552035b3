#pragma once

#include <cstdint>
#include <functional>

namespace proto {
class S2C_QueryCityInfo;
}

namespace game {

// Asks for a city, 0 being the player's own, and for all else that entering a castle needs. `on_loaded` runs once the
// store holds the city, and not at all if the server refuses.
void LoadCityData(int64_t player_id, std::function<void(const proto::S2C_QueryCityInfo&)> on_loaded = {});

}  // namespace game
