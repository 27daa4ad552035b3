// The outcome that a team may expect of a level commission, by the reckoning that the server decides with.
#pragma once

#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class CommissionInfoData;
class RiskerInfoData;

class LevelSkillController {
 public:
  // False where there is no commission, or a skill stops the reckoning.
  static bool exec_success(const std::vector<Shared<RiskerInfoData>>& team,
                           const Shared<CommissionInfoData>& commission, proto::LevelCommissionResult& result);
  // False without the level's row.
  static bool exec_fail(const std::vector<Shared<RiskerInfoData>>& team, Ptr<const row::LevelData> level,
                        proto::LevelCommissionResult& result);
  // Idle fighters of enough level, best rate first, as many as the level takes.
  static std::vector<Shared<RiskerInfoData>> QuickMach(const Shared<CommissionInfoData>& commission);
};

}  // namespace game
