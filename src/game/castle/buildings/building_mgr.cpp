#include "game/castle/buildings/building_mgr.h"

#include "game/net/call.h"

namespace game {

void BuildingMgr::QueryFreebuildings() {
  Call(proto::C2S_QueryFreeGoods(), [manager = Ref(this)](const proto::S2C_QueryFreeGoods& reply) {
    if (IsOk(reply.code()) && manager) manager->free_buildings_ = ToVector(reply.builds());
  });
}

void BuildingMgr::UpdateFreeBuildings(const Records<proto::FreeGoodsInfo>& builds) {
  for (const proto::FreeGoodsInfo& build : builds) {
    const auto known = std::ranges::find(free_buildings_, build.config_id(), &proto::FreeGoodsInfo::config_id);
    if (known == free_buildings_.end()) {
      free_buildings_.push_back(build);
    } else {
      known->set_nums(build.nums());
    }
  }
}

int32_t BuildingMgr::GetFreeBuildCount(int32_t config_id) const {
  const auto known = std::ranges::find(free_buildings_, config_id, &proto::FreeGoodsInfo::config_id);
  return known == free_buildings_.end() ? 0 : known->nums();
}

}  // namespace game
