#pragma once

#include <unordered_map>
#include <vector>

#include "game/core/math/quad_tree.h"
#include "game/core/prelude.h"

namespace game {

class CastleBuildingView;

// The buildings of one zone, by the cells that they stand on. One that has been destroyed is no longer found.
class BuildingIndex {
 public:
  static constexpr float QuadTreeSize = 1024;

  // Moves one that is there already.
  void Insert(CastleBuildingView& build);
  bool Remove(const CastleBuildingView& build);
  // Touching an edge is not overlapping.
  std::vector<Ref<CastleBuildingView>> GetIntersectedItems(URect cells) const;
  std::vector<Ref<CastleBuildingView>> Items() const;

 private:
  std::vector<Ref<CastleBuildingView>> Living(const std::vector<const CastleBuildingView*>& keys) const;

  QuadTree<const CastleBuildingView*> tree_{URect(0, 0, QuadTreeSize, QuadTreeSize)};
  std::unordered_map<const CastleBuildingView*, Ref<CastleBuildingView>> views_;
};

}  // namespace game
