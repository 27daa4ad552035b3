/*
 * Writes the text of one condition by reading its row, choosing the figures or the name that suit
 * its type, and putting them into the format. GetConditionDesc finds the row and its type, and
 * Describe gathers the values from the player's data and the config tables. A type that Describe
 * does not handle is thrown as an exception, which GetConditionDesc logs and turns into an empty
 * string.
 */
#include "game/risker/condition_data.h"

#include <functional>
#include <stdexcept>

#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/schema.h"

namespace game {
namespace {

// An empty list reads as 0, so a row with a blank parameter can still be formatted.
int32_t First(const row::IntList& values) { return values.empty() ? 0 : values[0]; }

int32_t BuildingsWhere(const std::function<bool(const BuildingInfoData&)>& counted) {
  int32_t count = 0;
  // An empty building entry is not counted and never reaches the predicate, which takes a
  // reference.
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) count += building && counted(*building);
  return count;
}

int32_t BuildingsOfLevelId(int32_t level_id) {
  return BuildingsWhere([&](const BuildingInfoData& each) { return each.Info().building_level_id() == level_id; });
}

// Goes by the building's config row, while BuildingsOfLevelId goes by the id in its info; a
// building without a level row is not counted here.
int32_t BuildingsOfLevelRow(int32_t level_id) {
  return BuildingsWhere(
      [&](const BuildingInfoData& each) { return each.LevelConfig() && each.LevelConfig()->ID == level_id; });
}

std::string QuestName(int32_t quest_id) {
  if (const auto quest = FindRow<row::QuestBase>(quest_id)) return UAppliaction::S().Item(quest->Name);
  // The missing quest is logged, and the line is still written, with an empty name.
  Debuger::LogErrorFormat("Quest Id {0} dont exist!", quest_id);
  return {};
}

std::string SceneName(int32_t area_id) {
  const auto area = FindRow<row::SceneArea>(area_id);
  return area ? UAppliaction::S().Item(area->Name) : std::string();
}

std::string ProfessionName(int32_t profession_id) {
  const auto profession = FindRow<row::PeopleProfession>(profession_id);
  return profession ? UAppliaction::S().Item(profession->ProfessionName) : std::string();
}

// Where there is progress, it is passed before the goal. For CT_Item with 5 in ParamA, 30 in
// ParamB and 8 such items held, the format gets 8 and then 30. CT_LEVEL takes its goal from ParamA
// instead.
std::string Describe(const row::Condition& condition, int32_t type, const std::string& desc, int64_t risker_id) {
  UAppliaction& app = UAppliaction::S();
  const PlayerDataManager& store = PlayerDataManager::S();
  const int32_t a = First(condition.ParamA), b = First(condition.ParamB);
  switch (type) {
    case proto::CT_LEVEL:
      return app.FormatWord(desc, store.RoleLevel(), a);
    case proto::CT_BUILDING_LEVEL:
      return app.FormatWord(desc, BuildingsOfLevelId(a), b);
    case proto::CT_Appoint_Building_Count:
      return app.FormatWord(desc, BuildingsOfLevelRow(a), b);
    case proto::CT_Item:
      return app.FormatWord(desc, store.GetItemNumByType(a), b);
    case proto::CT_Commission:
      return app.FormatWord(desc, CommissionManager::GetCommissionName(a));
    case proto::CT_Complete_Appoint_Mission:
      return app.FormatWord(desc, QuestName(a));
    case proto::CT_All_Building_Count:
      return app.FormatWord(desc, static_cast<int64_t>(store.Buildings().size()), b);
    // The goal is in ParamA here, whereas the building counts above have it in ParamB.
    case proto::CT_People_Count:
      return app.FormatWord(desc, static_cast<int64_t>(store.PlayerRiskersInfo().size()), a);
    case proto::CT_Commission_SCENE:
      return app.FormatWord(desc, SceneName(a));
    case proto::CT_RiskerLevel: {
      // An adventurer who is not found is shown with level 0.
      const auto risker = store.GetRiskerInfoById(risker_id);
      return app.FormatWord(desc, risker ? risker->Level() : 0);
    }
    case proto::CT_HaveProfession:
      return app.FormatWord(desc, ProfessionName(a));
    default:
      throw std::runtime_error(fmt::format("no handled conditionType {0}", proto::NameOf(proto::ConditionType(type))));
  }
}

}  // namespace

std::string ConditionData::GetConditionDesc() const {
  const auto condition = FindRow<row::Condition>(conditionId);
  if (!condition) {
    Debuger::LogErrorFormat("Condition {0} dont exist!", conditionId);
    return {};
  }
  // Only the first type of a row is described, even if it lists several.
  const int32_t type = First(condition->ConditionTypes);
  try {
    return Describe(*condition, type, desc, riskerId);
  } catch (const std::exception& error) {
    Debuger::LogErrorFormat("conditionType {0}, exception {1}", proto::NameOf(proto::ConditionType(type)),
                            error.what());
    return {};
  }
}

}  // namespace game
