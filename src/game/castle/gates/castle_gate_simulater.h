#pragma once

#include <functional>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"
#include "game/guide/script/actions/action_enums.h"
#include "game/net/wire/schema.h"
#include "game/sim/castle_state.h"

namespace game {

class CommissionInfoData;
class RiskerInfoData;
class SpawnData;
enum class SpawnType;
struct SpawnElement;

// Fills a map's simulation from the server's records, and keeps it in step with them. Its coroutines are to be started
// on it, or on its gate, so that they end with the map.
class CastleGateSimulater : public Object {
 public:
  using DeathCallback = std::function<void(sim::Character&, sim::DeadArgs)>;
  using SpawnCallback = std::function<void(const std::vector<Shared<sim::Monster>>&)>;

  CastleGateSimulater(sim::IStateView& state_view, Ref<game::SpawnData> spawn_data);

  // That of the map which is running, if any.
  static Ref<CastleGateSimulater> Current();
  void Begin();
  void End();

  sim::CastlePerception& Per() { return State.Perception(); }
  const Ref<sim::ICastlePerceptionView>& PerceptionView() { return Per().View(); }

  // One of the spawn elements of that type and parameter, -1 being any. If there is none, that is logged.
  Ptr<const SpawnElement> FindSpawn(SpawnType type, int32_t param) const;
  Vec3 SpawnPoint(SpawnType type, int32_t param = -1) const;

  // Makes the buildings, the blocks and the adventurers, a slice of them in each frame.
  Coroutine BeginSimulaterFromCityInfo(proto::S2C_QueryCityInfo city);

  // Adventurers.

  // At one of their spawn points, or at the transport point.
  void CreateRisker(const Shared<RiskerInfoData>& info, bool use_transport);
  Shared<sim::CastleRisker> CreateRisker(const Shared<RiskerInfoData>& info, Vec3 position);
  void InitRisker(sim::CastleRisker& risker, const Shared<RiskerInfoData>& info, bool enable_ai);
  void ChangeStateAI(sim::CastleRisker& risker);
  void ShowDeadEffect(sim::CastleRisker& risker, const proto::RiskerInfo& info);
  // Without `properties`, all of the record's are applied.
  void UpdateRisker(const Shared<RiskerInfoData>& info, bool state_changed, bool big_state_changed,
                    Ptr<const sim::PropertyValues> properties = nullptr);
  void UpdateRiskerPos(std::span<const proto::RiskerPresitedData> positions);
  // These three pass over other players' adventurers.
  Shared<sim::CastleRisker> FindRiskerById(int64_t id);
  bool HaveRikser(int64_t id) { return FindRiskerById(id) != nullptr; }
  void KickRisher(int64_t id);
  Shared<sim::Character> GetCharacter(RiskerTargetFiterType fiter, int32_t config_id);

  // Monsters.

  // One every half second, leaving out those that are there already. `on_spawned` is not called for an unknown spawn.
  Coroutine SpawnMonster(std::vector<proto::MonsterGroup> groups, int32_t spawn_id, DeathCallback on_dead,
                         SpawnCallback on_spawned = {});
  void KillMonsterBySpawn(int32_t spawn_id);
  // Whether exactly these monsters of the spawn are alive, as after a repeated push.
  bool HasAliveMonsters(int32_t spawn_id, const google::protobuf::RepeatedPtrField<proto::MonsterGroup>& groups) const;
  void KillMonsterByCommissionId(const CommissionInfoData& commission);
  // The monsters of that commission stand still, with no tree.
  void EmptyTreesOfCommission(int64_t commission_id);

  // Places.

  void FreshCollection(std::span<const proto::CollectionPoint> points);
  Coroutine DelayFreshMineralMountain(std::vector<int32_t> mountain_ids);
  // Adds those of this map that are missing.
  void FreshMineralMountain(std::span<const int32_t> mountain_ids);
  // Makes every block of the grid, working out the status of those that the server has not listed.
  void InitRegin(std::span<const proto::BlockInfo> blocks);

  sim::CastleState State;
  const Ref<sim::IStateView> StateView;
  const Ref<game::SpawnData> SpawnData;
};

}  // namespace game
