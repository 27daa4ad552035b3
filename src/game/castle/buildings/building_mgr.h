#pragma once

#include "game/core/singleton.h"
#include "game/data/records.h"
#include "game/net/wire/schema.h"

namespace game {

// Keeps the buildings that the player owns and has not placed.
class BuildingMgr : public XSingleton<BuildingMgr> {
 public:
  void Init();
  void Tick(int type);
  const std::vector<proto::FreeGoodsInfo>& FreeBuildings() const { return free_buildings_; }
  void UpdateFreeBuildings(const Records<proto::FreeGoodsInfo>& builds);

 private:
  std::vector<proto::FreeGoodsInfo> free_buildings_;
};

}  // namespace game
