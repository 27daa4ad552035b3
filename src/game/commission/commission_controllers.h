// The stagers of running battle and labour commissions in the castle.
#pragma once

#include <vector>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class CommissionInfoData;

// Gathers a battle commission's team under its flag, spawns its monsters and lets them fight.
class BattleCommissionController : public XSingleton<BattleCommissionController> {
 public:
  void StartCommission(const proto::CommissionInfo& commission);
  // For one that has left Doing but is not yet rewarded.
  void EndCommission(const Shared<CommissionInfoData>& commission);
};

// Performs running life and celebration commissions in the city.
class LabourCommisionController : public XSingleton<LabourCommisionController> {
 public:
  void StartCommission(std::vector<int64_t> risker_ids, const Shared<CommissionInfoData>& commission);
};

}  // namespace game
