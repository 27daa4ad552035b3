/*
 * Forecasts how a level commission would go for a given team. Both forecasts turn the adventurers
 * into plain team members through MembersOf and leave the reckoning to PreviewLevelSuccess or
 * PreviewLevelFailure, which fill the caller's message. QuickMach builds on the first: it tries
 * the eligible idle fighters one at a time, ranks them by the resulting rate and fills the team
 * from the top.
 */
#include "game/commission/level_skill_controller.h"

#include <algorithm>

#include "game/commission/commission_info_data.h"
#include "game/config/excel_to_json_config_manager.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/math/commission_odds.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

std::vector<LevelTeamMember> MembersOf(const std::vector<Shared<RiskerInfoData>>& team) {
  std::vector<LevelTeamMember> members;
  members.reserve(team.size());
  for (const auto& risker : team) {
    // An empty place becomes a blank member, so size and order stay those of the team: {a, null,
    // b} gives three members.
    if (!risker) {
      members.emplace_back();
      continue;
    }
    LevelTeamMember member = LevelMemberOf(&risker->Info());
    // What the adventurer shows here, as a fallen one recovers.
    member.level = risker->Level();
    member.power = risker->Power();
    members.push_back(std::move(member));
  }
  return members;
}

}  // namespace

bool LevelSkillController::exec_success(const std::vector<Shared<RiskerInfoData>>& team,
                                        const Shared<CommissionInfoData>& commission,
                                        proto::LevelCommissionResult& result) {
  // Cleared, so that a reused message keeps nothing of an earlier forecast.
  if (!commission) {
    result.Clear();
    return false;
  }
  return PreviewLevelSuccess(*ExcelToJSONConfigManager::Current(), commission->LevelDataConfig(), MembersOf(team),
                             result);
}

bool LevelSkillController::exec_fail(const std::vector<Shared<RiskerInfoData>>& team, Ptr<const row::LevelData> level,
                                     proto::LevelCommissionResult& result) {
  return PreviewLevelFailure(level, MembersOf(team), result);
}

std::vector<Shared<RiskerInfoData>> LevelSkillController::QuickMach(const Shared<CommissionInfoData>& commission) {
  std::vector<Shared<RiskerInfoData>> chosen;
  const auto level = commission ? commission->LevelDataConfig() : nullptr;
  if (!level) return chosen;
  std::vector<proto::LevelCommissionResult> results;
  for (const auto& risker : PlayerDataManager::S().GetIdleRiskers()) {
    if (!risker || risker->Info().risker_job() != proto::FightRisker || risker->Level() < level->CommissionLevel) {
      continue;
    }
    proto::LevelCommissionResult result;
    // Each fighter is reckoned as a team of one.
    if (exec_success({risker}, commission, result)) results.push_back(std::move(result));
  }
  // Stable, so equal rates keep the order of the idle list.
  std::ranges::stable_sort(results, std::ranges::greater{}, &proto::LevelCommissionResult::win_rate);
  for (const auto& result : results) {
    if (static_cast<int32_t>(chosen.size()) >= level->BasePeopleNum) break;
    // The first entry leads back to the adventurer; a result without one takes up no place.
    if (result.riskers_exp().empty()) continue;
    if (auto risker = PlayerDataManager::S().GetRiskerInfoById(result.riskers_exp(0).risker_id())) {
      chosen.push_back(std::move(risker));
    }
  }
  return chosen;
}

}  // namespace game
