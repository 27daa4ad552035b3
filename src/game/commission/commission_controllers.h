// The stagers of running battle and labour commissions in the castle.
#pragma once

#include <span>
#include <vector>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class CommissionInfoData;
class RiskerInfoData;
struct SpawnElement;

// Gathers a battle commission's team under its flag, spawns its monsters and lets them fight.
class BattleCommissionController : public XSingleton<BattleCommissionController> {
 public:
  void StartCommission(const proto::CommissionInfo& commission);
  // For one that has left Doing but is not yet rewarded.
  void EndCommission(const Shared<CommissionInfoData>& commission);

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
};

// Performs running life and celebration commissions in the city.
class LabourCommisionController : public XSingleton<LabourCommisionController> {
 public:
  void StartCommission(std::vector<int64_t> risker_ids, const Shared<CommissionInfoData>& commission);
};

}  // namespace game
