#pragma once

#include "game/core/singleton.h"
#include "game/data/records.h"
#include "game/net/wire/schema.h"

namespace game {

// Keeps the buildings that the player owns and has not placed.
class BuildingMgr : public XSingleton<BuildingMgr> {
 public:
  void Init() { QueryFreebuildings(); }
  void Tick(int type);

  void QueryFreebuildings();
  // A count replaces the one known for its kind.
  void UpdateFreeBuildings(const Records<proto::FreeGoodsInfo>& builds);
  int32_t GetFreeBuildCount(int32_t config_id) const;
  const std::vector<proto::FreeGoodsInfo>& FreeBuildings() const { return free_buildings_; }

 private:
  std::vector<proto::FreeGoodsInfo> free_buildings_;
};

}  // namespace game
