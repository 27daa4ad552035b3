#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/core/prelude.h"
#include "game/sim/sim_fwd.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

class CastleGate;
class CommissionInfoData;
class FollowCamera;

namespace row {
struct LevelMonster;
}

// Sits on the level scene: the team comes in at `init`, stands in formation at `from` and fights at `to`.
class LevelSimulaterInspector : public Component {
 public:
  Ref<Node> from, to, init;
  Ref<engine::Camera> view_camera;
  FIELDS(from, to, init, view_camera)
};

// Stages a running level commission in the castle: its team gathers at the level point, is taken to a small level
// scene far outside the castle, and fights the level's monsters there one after another until the server's verdict.
// The weakest falls at a moment that follows the server's win rate.
class LevelSimulater : public Component {
 public:
  // Keeps the adventurers above 0, in their order.
  void InitLevelSimulater(int32_t map_index, std::span<const int64_t> risker_ids, Shared<CommissionInfoData> data,
                          Ref<CastleGate> gate);
  // A staging that is still running is replaced, and its fall times are forgotten.
  void StartSim();
  // The flag drops where the team is to gather.
  void PlayFlagAnim();
  void EndSimulater(const Shared<CommissionInfoData>& data);
  // Ends the staging and puts its fighters back; the object is left to its owner.
  void DestroySim();
  // The fighters are still gathering, before the battle's clock runs.
  bool IsConcentrating() const { return is_concentrating_; }
  // Shows the level's camera in that texture, or switches it off for none.
  void SetRender(Shared<engine::RenderTexture> target);

  const Shared<CommissionInfoData>& Data() const { return data_; }
  const std::vector<int64_t>& RiskerIds() const { return risker_ids_; }
  bool SuccessStart() const { return success_start_; }
  const std::map<int64_t, float>& TimeOfDead() const { return time_of_dead_; }
  // The monsters of the level on stage, the dead ones until they go.
  const std::vector<Shared<sim::Monster>>& Monsters() const { return monsters_; }
  Ref<LevelSimulaterInspector> Inspector() const { return inspector_; }

  // The arithmetic of the staging, apart so that it can be checked.

  struct Fighter {
    int64_t id = 0;
    int32_t power = 0;
  };
  // For fighters ordered by power, weakest first: when each of those who fall does so, in seconds since the start.
  // The weakest always falls; nobody does in an empty team.
  static std::map<int64_t, float> FallTimes(std::span<const Fighter> weakest_first, double total_seconds,
                                            int32_t win_rate);
  // The row to be fought at that share of the time; none for an empty list. A boss comes only after 60 %.
  static Ptr<const row::LevelMonster> GetLevelMonster(const ConfigMgrHelp::Rows<row::LevelMonster>& rows, float share);
  // The dead last, then those whose time to fall has come, then the others.
  static int SortValue(bool dead, std::optional<float> fall_time, float elapsed);
  // The slot's offset in the formation; zero past the fifth.
  static Vec3 StandPos(size_t slot);

 private:
  using Riskers = std::vector<std::pair<int64_t, Shared<sim::CastleRisker>>>;

  static Coroutine BeginSimulater(Ref<LevelSimulater> self);
  static Coroutine Wave(Ref<LevelSimulater> self);
  static Coroutine DoEndSimulater(Ref<LevelSimulater> self, Shared<CommissionInfoData> data);

  bool HasScene() const { return obj_ && inspector_ && inspector_->from && inspector_->to && inspector_->init; }
  void LoadScene();
  void PrepareScene();
  void FindRiskers();
  void CheckRiskerDead();
  void AttachDeathBuff(sim::CastleRisker& risker);
  bool FindLevelPoint();
  void SortRiskerByPower();
  void Process();
  void StandInFormation();
  void Gather();
  void OnGathered(const Shared<sim::CastleRisker>& risker);
  void SendAssembled();
  // The share of the time that has passed, and the seconds.
  float Elapsed() const;
  float Share() const;
  // The level's last monster, like a boss, is fought at its own strength.
  bool IsLastMonster(const row::LevelMonster& level_row) const;
  void ChangeAttacK(const std::vector<Shared<sim::CastleRisker>>& order, Ptr<const row::LevelMonster> level_row,
                    const Shared<sim::Monster>& monster);
  Shared<sim::Monster> BringInMonster(const row::LevelMonster& level_row);
  void FollowFirst();
  void PlayShowFlagAnim();
  void PlayHideFlagAnim();

  int32_t map_index_ = 0;
  std::vector<int64_t> risker_ids_;
  Shared<CommissionInfoData> data_;
  Ref<CastleGate> gate_;

  bool is_concentrating_ = false;
  bool success_start_ = false;
  Riskers riskers_;
  std::vector<Shared<sim::CastleRisker>> sort_riskers_;
  std::map<int64_t, float> time_of_dead_;
  std::vector<Shared<sim::Monster>> monsters_;
  Shared<sim::CastleRisker> last_attack_;
  std::optional<Vec3> exit_pos_;
  Quat direction_{1, 0, 0, 0};
  int joinded_ = 0;
  Ref<Node> obj_, obj_flag_;
  Ref<LevelSimulaterInspector> inspector_;
  Ref<FollowCamera> lookat_;
  CoroutineHandle staging_;
};

}  // namespace game
