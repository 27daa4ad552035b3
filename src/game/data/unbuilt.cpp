#include "engine/base/unbuilt.h"

#include "game/data/player_data_manager.h"

namespace game {

int PlayerDataManager::CityPromotion() const { return Unbuilt<int>(); }
int64_t PlayerDataManager::GetItemNumByType(int32_t item_id) const { return Unbuilt<int64_t>(); }

}  // namespace game
