// Collection points, mountains and blocks.
#include <tsl/ordered_map.h>

#include <ranges>

#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/collection_point_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/sim/units.h"

namespace game {
namespace {

// Only the first gather point in the list decides: a point with none counts as used up, and so
// does one whose row is missing, after the log line. With GatherTimes at 3, a count of 2 still
// leaves it standing and a count of 3 ends it. FreshCollection removes what this reports as
// exhausted.
bool IsExhausted(const proto::CollectionPoint& point) {
  if (point.gather_point().empty()) return true;
  const proto::GatherPoint& first = point.gather_point(0);
  const auto config = FindRow<row::GatherPoint>(first.gather_point_id());
  if (!config) Debuger::LogErrorFormat("No found {0} in gatherpoint", first.gather_point_id());
  return !config || first.collected_times() >= config->GatherTimes;
}

// The server lists only the blocks that the player has touched. This adds the others of the grid.
class BlockList {
 public:
  // The passes run from the surest source to the weakest, and AddIfMissing never touches an id
  // that is already there. So the server's records go in first and keep their status, then the
  // blocks that can be reached, then the rest.
  explicit BlockList(std::span<const proto::BlockInfo> listed) {
    for (const proto::BlockInfo& block : listed) {
      blocks_[block.config_id()] = block;
      if (block.block_status() == proto::BS_UNLOCKED) unlocked_.push_back(block.config_id());
    }
    const CastleGridManager& grid = CastleGridManager::S();
    for (const int32_t unlocked : unlocked_) {
      for (const int32_t id : grid.GetConnectReginIDs(unlocked)) AddIfMissing(id, /*is_reachable=*/true);
    }
    for (const int32_t id : grid.GetReginIDsConnectWithEmpty()) AddIfMissing(id, /*is_reachable=*/true);
    for (const int32_t id : grid.GetReginIDs()) {
      // Testing contains first spares the row lookup, and its log line on a missing row, for
      // blocks that are already listed.
      if (!blocks_.contains(id) && DependsOnUnlocked(id)) AddIfMissing(id, /*is_reachable=*/true);
    }
    // This pass has to stay last: it enters blocks as BS_None, and a reachable block entered here
    // first could no longer become BS_CAN_UNLOCK.
    for (const int32_t id : grid.GetReginIDs()) AddIfMissing(id, /*is_reachable=*/false);
  }

  // The view walks blocks_ in the order of insertion and refers to it, so the BlockList must
  // outlive any loop over the view.
  auto Records() const { return std::views::values(blocks_.values_container()); }

 private:
  bool DependsOnUnlocked(int32_t id) const {
    const auto config = FindRow<row::UnlockBlock>(id);
    if (!config) Debuger::LogErrorFormat("NO UnlockBlock, ID: {0}", id);
    return config && std::ranges::find(unlocked_, config->DependBlock) != unlocked_.end();
  }

  void AddIfMissing(int32_t id, bool is_reachable) {
    if (blocks_.contains(id)) return;
    // For an unreachable block the condition is not even asked. Tips stay off because this runs
    // over a whole grid, not in answer to a tap.
    const bool can_unlock = is_reachable && CastleGate::CheckCastleRegionCondition(id, /*show_tips=*/false);
    proto::BlockInfo& block = blocks_[id];
    block.set_config_id(id);
    block.set_block_status(can_unlock ? proto::BS_CAN_UNLOCK : proto::BS_None);
  }

  tsl::ordered_map<int32_t, proto::BlockInfo> blocks_;
  std::vector<int32_t> unlocked_;
};

}  // namespace

// Works point by point on config_id: an exhausted point loses its elements, a shown one gets the
// new data, and a new one is created at its spawn place. Elements whose point is not in the list
// are left as they are.
void CastleGateSimulater::FreshCollection(std::span<const proto::CollectionPoint> points) {
  for (const proto::CollectionPoint& point : points) {
    const auto shown = State.Find<sim::CollectionElement>([&](const sim::CollectionElement& element) {
      return element.ElementView() && element.ElementView()->PointData()->config_id() == point.config_id();
    });
    if (IsExhausted(point)) {
      for (const auto& element : shown) sim::GObject::Destory(*element);
      continue;
    }
    for (const auto& element : shown) element->ElementView().As<CollectionPointView>()->SetPoint(point);
    // Without this stop, a point that was just updated would get a second element.
    if (!shown.empty()) continue;

    const auto place = FindSpawn(SpawnType::eCollection, point.config_id());
    if (const auto element = place ? Per().CreateColectionPoint(point) : nullptr) {
      element->ElementView().As<Component>()->GetNode().SetPosition(place->position);
    }
  }
}

// The ids are taken by value, since the coroutine sleeps before it uses them and a span could
// outlive the caller's list.
Coroutine CastleGateSimulater::DelayFreshMineralMountain(std::vector<int32_t> mountain_ids) {
  co_await Seconds(sim::FromMilliseconds(Constants()->Mineral_Delay_Animationtime));
  FreshMineralMountain(mountain_ids);
}

// Adds mountains and removes none. An id is passed over when it has no row, belongs to another map
// or already has an element, so calling this again with the same ids makes no doubles.
void CastleGateSimulater::FreshMineralMountain(std::span<const int32_t> mountain_ids) {
  for (const int32_t id : mountain_ids) {
    const auto config = FindRow<row::MineralMountain>(id);
    if (!config) Debuger::LogErrorFormat("No found {0} in mineralmountain", id);
    const auto is_it = [&](const sim::MineralMountainElement& element) {
      return element.ElementView() && element.ElementView()->MineralMountainId() == id;
    };
    if (!config || !UAppliaction::S().IsSameScene(config->MapID) || State.FindOne<sim::MineralMountainElement>(is_it)) {
      continue;
    }
    // The spawn is looked up by the row's SpawnData, not by the mountain's own id as collection
    // points do with theirs.
    const auto place = FindSpawn(SpawnType::eMineralMountain, config->SpawnData);
    if (const auto element = place ? Per().CreateMineralMountain(id) : nullptr) {
      Node& node = element->ElementView().As<Component>()->GetNode();
      node.SetPosition(place->position);
      node.SetRotation(place->rotation);
    }
  }
}

void CastleGateSimulater::InitRegin(std::span<const proto::BlockInfo> blocks) {
  const BlockList list(blocks);
  // A loop of its own, so that the store holds every block's record before the first region is
  // created.
  for (const proto::BlockInfo& block : list.Records()) PlayerDataManager::S().UpdateRegion(block);
  for (const proto::BlockInfo& block : list.Records())
    Guarded("a block of the city", [&] { Per().CreateRegin(block); });
  // Comes after the loop, when the regions that the lines are drawn for have been through
  // CreateRegin.
  CastleGridManager::S().RefreshLine();
}

}  // namespace game
