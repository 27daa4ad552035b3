#include "game/commission/level_simulater.h"

#include "game/castle/gates/castle_gate.h"
#include "game/commission/commission_info_data.h"

namespace game {

void LevelSimulater::InitLevelSimulater(int32_t map_index, std::span<const int64_t> risker_ids,
                                        Shared<CommissionInfoData> data, Ref<CastleGate> gate) {
  map_index_ = map_index;
  risker_ids_.clear();
  std::ranges::copy_if(risker_ids, back_inserter(risker_ids_), [](int64_t id) { return id > 0; });
  data_ = std::move(data);
  gate_ = std::move(gate);
}

}  // namespace game
