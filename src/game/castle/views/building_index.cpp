/*
 * Keeps a quad tree and a map under the same key, the building's address, so that addresses found
 * by place or listed whole can be turned back into Refs.
 */
#include "game/castle/views/building_index.h"

#include "game/castle/buildings/castle_building_view.h"

namespace game {

void BuildingIndex::Insert(CastleBuildingView& build) {
  tree_.Insert(&build, build.Rect());
  views_[&build] = build;
}

bool BuildingIndex::Remove(const CastleBuildingView& build) {
  views_.erase(&build);
  return tree_.Remove(&build);
}

std::vector<Ref<CastleBuildingView>> BuildingIndex::GetIntersectedItems(URect cells) const {
  return Living(tree_.GetIntersectedItems(cells));
}

std::vector<Ref<CastleBuildingView>> BuildingIndex::Items() const { return Living(tree_.Items()); }

std::vector<Ref<CastleBuildingView>> BuildingIndex::Living(const std::vector<const CastleBuildingView*>& keys) const {
  std::vector<Ref<CastleBuildingView>> living;
  for (const CastleBuildingView* key : keys) {
    // `at` throws for a key without an entry, so tree and map must change together; views
    // destroyed since insertion test false and are skipped.
    if (const Ref<CastleBuildingView>& view = views_.at(key)) living.push_back(view);
  }
  return living;
}

}  // namespace game
