// The treasure maps of the diary: each extra point beside a level point pays its drop once the point is open, and a
// map pays its clear reward once all its level points are open. Each pays once.
#include "engine/base/text.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// The only point type that a level claim pays for.
constexpr int32_t kRewardPoint = 1;
// Counted from 0, so the drop group is the third entry of a point's Params.
constexpr size_t kDropParam = 2;
// Stands for an empty place in an area's Levels, and in ShowCondition for a point that asks for no
// condition.
constexpr int32_t kNoLevel = -1;

// The items of the first drop row of that group; refuses when there is none.
Amounts DropGroup(const Context& context, int32_t group) {
  const auto drop =
      context.tables.FirstConfig<row::Drop>([&](const row::Drop& each) { return each.DropGroupID == group; });
  const row::Drop& row = Required(drop);
  return AmountsOf(row.RewardIDs, row.RewardNums);
}

// Whether the level point of that spawn stands open in the area, as the client was last told.
bool IsLevelOpen(const Player& player, int32_t area_id, int32_t level_id) {
  // An area or a point that is missing from the player's record counts as closed, so a claim on it
  // is refused.
  const auto* area = FindBy(player.scene_areas(), &proto::SceneAreaInfo::config_id, area_id);
  if (!area) return false;
  const auto* barrier = FindBy(area->barriers(), &proto::BarrierPointInfo::spwan_id, level_id);
  return barrier && barrier->area_status() == proto::AS_OPEN;
}

// The mini-map, which must be one of the player's race.
const row::SceneMiniMap& MiniMapOfRace(const Context& context, int32_t mini_map_id) {
  // The role counts races from 0 and the table from 1: race 0 matches the rows whose Race is 1.
  const int32_t race = context.player.role().race() + 1;
  const auto map = context.tables.FirstConfig<row::SceneMap>([&](const row::SceneMap& each) {
    return each.Race == race && std::ranges::count(each.MiniMaps, mini_map_id) > 0;
  });
  // The map row is needed only as proof that the race has this mini-map; the mini-map's own row is
  // what goes back.
  Required(map);
  return Required(context.tables.GetConfigByID<row::SceneMiniMap>(mini_map_id));
}

// The request is checked step by step from mini-map to area to point, because its numbers come
// from the client. The claim is recorded after Reward returns, so a refusal on the way leaves no
// record and the player can ask again.
void ClaimLevelReward(Context& context, const proto::C2S_ReceiveLevelReward& request, proto::S2C_ReceiveLevelReward&) {
  const row::SceneMiniMap& mini_map = MiniMapOfRace(context, request.mini_map_id());
  Require(std::ranges::count(mini_map.Areas, request.area_id()) > 0);
  const row::SceneArea& area = Required(context.tables.GetConfigByID<row::SceneArea>(request.area_id()));
  // The client counts levels from 1: level_num 1 reads index 0, while 0 gives -1 and is refused
  // below.
  const int32_t position = request.level_num() - 1;
  // Levels and ExtraPoints are read at the same index, so it must lie within both. With 5 levels
  // and 3 extra points, level_num 4 gives position 3 and is refused.
  Require(position >= 0 && position < std::ssize(area.Levels) && position < std::ssize(area.ExtraPoints));
  const int32_t level_id = area.Levels[position];
  const row::ExtraPoint& point = Required(context.tables.GetConfigByID<row::ExtraPoint>(area.ExtraPoints[position]));
  Require(level_id != kNoLevel && point.Type == kRewardPoint);
  Require(point.ShowCondition == kNoLevel || IsMet(context, point.ShowCondition));
  Require(IsLevelOpen(context.player, request.area_id(), level_id));

  proto::ReceiveMapRewardInfo& claimed = *context.player.mutable_map_rewards();
  // A claim is known by all three numbers together, so the same area under another mini-map is
  // claimed separately.
  const bool again = std::ranges::any_of(claimed.received_level_reward(), [&](const proto::LevelRewardInfo& each) {
    return each.mini_map_id() == request.mini_map_id() && each.area_id() == request.area_id() &&
           each.level_num() == request.level_num();
  });
  Require(!again);
  // Params must hold at least three entries before the third is read; it is text, and one that is
  // not a number is refused.
  Require(std::ssize(point.Params) > static_cast<std::ptrdiff_t>(kDropParam));
  const std::optional<int32_t> group = engine::ParseNumber<int32_t>(point.Params[kDropParam]);
  Require(group.has_value());
  Reward(context, DropGroup(context, *group));
  proto::LevelRewardInfo& record = *claimed.add_received_level_reward();
  record.set_mini_map_id(request.mini_map_id());
  record.set_area_id(request.area_id());
  record.set_level_num(request.level_num());
}
RULE(ClaimLevelReward);

void ClaimClearMapReward(Context& context, const proto::C2S_ReceiveClearMapReward& request,
                         proto::S2C_ReceiveClearMapReward&) {
  const row::SceneMiniMap& mini_map = MiniMapOfRace(context, request.mini_map_id());
  proto::ReceiveMapRewardInfo& claimed = *context.player.mutable_map_rewards();
  Require(std::ranges::count(claimed.received_clear_map_reward(), request.mini_map_id()) == 0);
  int levels = 0;
  for (const int32_t area_id : mini_map.Areas) {
    const auto area = context.tables.GetConfigByID<row::SceneArea>(area_id);
    // An area without a row is passed over here, whereas a level claim on it is refused.
    if (!area) continue;
    for (const int32_t level_id : area->Levels) {
      if (level_id == kNoLevel) continue;
      ++levels;
      // The first closed level refuses the whole claim.
      Require(IsLevelOpen(context.player, area_id, level_id));
    }
  }
  // With no level at all the loop refuses nothing, so without this check an empty map would pay at
  // once.
  Require(levels > 0);
  Reward(context, DropGroup(context, mini_map.ClearReward));
  claimed.add_received_clear_map_reward(request.mini_map_id());
}
RULE(ClaimClearMapReward);

void AnswerMapRewards(Context& context, const proto::C2S_QueryReceiveMapReward&,
                      proto::S2C_QueryReceiveMapReward& reply) {
  *reply.mutable_receive_map_reward() = context.player.map_rewards();
}
RULE(AnswerMapRewards);

}  // namespace
}  // namespace server
