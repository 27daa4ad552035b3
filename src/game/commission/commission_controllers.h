// The stagers of running battle and labour commissions in the castle.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/coroutine.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/singleton.h"
#include "game/net/wire/schema.h"
#include "game/sim/sim_fwd.h"

namespace game {

class CommissionInfoData;
class RiskerInfoData;
struct SpawnElement;

namespace sim {
struct DeadArgs;
}

// One battle commission's fight on stage.
struct BattleGroundData {
  // Whether the server had chosen a success when the fight was staged.
  bool Sucess = false;
  std::vector<Shared<sim::Monster>> Monsters;
  std::vector<Shared<sim::CastleRisker>> Riskers;
  Shared<CommissionInfoData> Commission;

  // True for an empty list.
  bool AllRiskerDead() const;
  bool AllMonsterDead() const;
  bool IsEnd() const;
  // Keeps a long fight that is not to be lost going until its time is up: the team is refilled and the monsters'
  // hit points follow the team's attack, every frame, and all monsters die at the time limit.
  void FakeFight();
  // With `del` the monsters go at once; otherwise they die and go after a while.
  void TryDeleteMonster(bool del);
};

// Gathers a battle commission's team under its flag, spawns its monsters and lets them fight.
class BattleCommissionController : public XSingleton<BattleCommissionController> {
 public:
  void StartCommission(const proto::CommissionInfo& commission);
  // For one that has left Doing but is not yet rewarded.
  void EndCommission(const Shared<CommissionInfoData>& commission);
  Ptr<BattleGroundData> GetBattleGroundByCommissionId(int64_t commission_id);
  // Forgets every fight on stage, as their scene goes.
  void DropBattles();

  // Idle fighters of enough level, strongest first, as many as the commission takes.
  static std::vector<Shared<RiskerInfoData>> QuickMach(const CommissionInfoData& commission);
  // Readies an adventurer for the stage: full health, no tree, standing.
  static void ClearCatCarState(sim::CastleRisker& risker);
  static void MonsterDead(sim::Character& monster, sim::DeadArgs args);
  // The talk and the animation after the verdict; empty for a commission that has none.
  static std::string_view GetTreeName(const CommissionInfoData& commission);
  static std::string_view GetAnimName(const CommissionInfoData& commission);
  // The flag stands before the commission's gathering place; at the origin without a commission.
  void PlayShowFlagAnim(const CommissionInfoData* commission);
  void PlayHideFlagAnim();
  // The sparkle of a flag's planting, after it has been hidden for a while; and the flag's going.
  static Coroutine ShowFlagEffect(Ref<Node> flag, float hidden_seconds);
  static Coroutine HideFlag(Ref<Node> flag);

  static constexpr int kFormationSize = 5;
  // One adventurer's place in the formation; -1 while it has none.
  struct FightLocation {
    int index = -1;
    Shared<RiskerInfoData> risker;
  };

  // Where the adventurer stands in the formation of a battle commission, on the ground; zero when there is no ground
  // near, or the commission has no place to gather.
  static Vec3 GetStandPos(const CommissionInfoData& commission, int64_t risker_id);
  // The team's adventurers who are in the castle, strongest first.
  static std::vector<Shared<RiskerInfoData>> GetRiskers(const CommissionInfoData& commission);
  static std::vector<FightLocation> CalcStandPos(const CommissionInfoData& commission);
  // Each takes the slot that its profession prefers, if it is free, and the others the lowest free ones, in turn.
  static std::vector<int> FormationSlots(std::span<const int32_t> preferred_slots);
  // Throws where the commission's spawn or its gathering place is missing.
  static const SpawnElement& GetAssemblyPoint(const CommissionInfoData& commission);
  // The offsets from the gathering place, slot by slot.
  static std::vector<Vec3> StandPos();

  // The fights on stage, by commission id.
  std::map<int64_t, BattleGroundData> battles;

 protected:
  void OnUpdate() override;

 private:
  static Coroutine GotoFighting(Ref<BattleCommissionController> self, Shared<CommissionInfoData> commission);
  static Coroutine FinishCommission(Ref<BattleCommissionController> self, Shared<CommissionInfoData> commission);

  Ref<Node> objFlag;
  std::vector<int64_t> delets;
};

// What a team may expect of a labour commission, before the server decides.
struct LabourCommissionResult {
  int64_t Id = 0;
  int32_t WinRate = 0;  // 1/100000
  // Each slot's ability over its target, or one for the whole team.
  std::vector<float> CapacityRatio;
};

// Performs running life and celebration commissions in the city.
class LabourCommisionController : public XSingleton<LabourCommisionController> {
 public:
  // Only the id without a team, or for a commission that is no labour.
  static LabourCommissionResult CalcLabourCommission(const Shared<CommissionInfoData>& commission,
                                                     const std::vector<Shared<RiskerInfoData>>& team);
  static int32_t CalcSingleWinRate(const Shared<RiskerInfoData>& risker, const CommissionInfoData& commission, int slot,
                                   LabourCommissionResult* result);
  // The team's summed ability over the target's; 0 without a target.
  static float CalcTotalCapacity(const CommissionInfoData& commission, const std::vector<Shared<RiskerInfoData>>& team);
  // The rate row for ability over target in 1/100000; none without rows.
  static Ptr<const row::LabourCommissionWinRate> GetLifeSuccessRate(float value);
  // The team gathers, the server hears of it where the commission asks, and the team performs. The ids are those
  // of the commission itself.
  void StartCommission(std::vector<int64_t> risker_ids, const Shared<CommissionInfoData>& commission);

 private:
  static Coroutine StartLabourCommisison(Shared<CommissionInfoData> commission);
};

}  // namespace game
