/*
 * Answers questions about riskers from the config tables: level and experience limits, names, and
 * the tree of professions of each race. A tree is grown on the first request by following the
 * transition rows, then kept and handed out again by GetProfeesionRoot.
 */
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

struct ProfessionTrees {
  std::map<proto::RaceType, std::unique_ptr<ProTreeNode>> by_race;
};

// No profession is taken twice on one branch, so the recursion is no deeper than there are professions.
void GrowProfession(ProTreeNode& parent, int32_t profession, proto::RaceType race, int& steps) {
  // Bounds the nodes of a whole tree, not its depth: a profession may recur on different branches,
  // so the tree can grow far larger than the table.
  constexpr int kMostSteps = 100'000;
  const auto transition = FindRow<row::PeopleTransition>(
      [&](const auto& each) { return each.ProfessionID == profession && each.Race == race; });
  if (!transition) return;
  // Checked before the node is added, starting at the parent itself, so a profession that leads
  // straight back to itself is caught too. The exception leaves GetProfeesionRoot before it stores
  // a tree, so the next request grows it anew.
  if (++steps > kMostSteps || parent.IsParentRelation(profession)) throw std::runtime_error("to depth!!!");
  ProTreeNode& node = parent.AddChild(std::make_unique<ProTreeNode>(profession, &parent));
  for (const int32_t next_id : transition->NextTransition) {
    // The list holds ids of transition rows, not professions. Only the profession is taken from
    // that row; the recursion then looks up its row for the race being grown.
    if (const auto next = FindRow<row::PeopleTransition>(next_id))
      GrowProfession(node, next->ProfessionID, race, steps);
  }
}

std::unique_ptr<ProTreeNode> GrowProfessionTree(proto::RaceType race) {
  constexpr int32_t kFirstProfessions[] = {1, 2};
  auto root = std::make_unique<ProTreeNode>(ProTreeNode::kRootID, nullptr);
  // Shared by both first professions, so the limit covers them together.
  int steps = 0;
  for (const int32_t profession : kFirstProfessions) GrowProfession(*root, profession, race, steps);
  return root;
}

bool HasDisplayName(proto::RiskerPropertyType property) {
  // Compares enum numbers, so a property added inside one of these ranges gets a name without
  // further change here.
  const auto within = [&](int first, int last) { return first <= property && property <= last; };
  return within(proto::Intelligence, proto::Luck) || within(proto::Attack, proto::MaxMp) ||
         within(proto::BuildingProduction, proto::LuckProduction) || within(proto::Hp, proto::Mp) ||
         property == proto::AttSpeed;
}

}  // namespace

int32_t ConfigMgrHelp::GetMaxLv() {
  // Takes the last row as the highest level, so the rows must stand in ascending order of level.
  const auto levels = AllRows<row::PeopleLevel>();
  return levels.empty() ? 0 : levels.back()->Level;
}

int64_t ConfigMgrHelp::GetMaxExpByLv(int32_t level) {
  // The level serves as the row id. Levels above the highest read its row: with 60 levels, 75
  // reads row 60.
  const auto found = FindRow<row::PeopleLevel>(std::min(level, GetMaxLv()));
  return found ? found->ExpBase : 0;
}

int32_t ConfigMgrHelp::GetCanOwnRiskersMaxNum(int32_t city_level) {
  const auto level = PlayerDataManager::S().GetCityLevelConfig(city_level);
  return level ? level->WorkerLimit : 0;
}

Ptr<const row::PeopleProfession> ConfigMgrHelp::GetPeopleProfession(int32_t risker_job) {
  return FindRow<row::PeopleProfession>([&](const auto& each) { return each.ProfessionType == risker_job; });
}

Ptr<const row::PeopleFeeling> ConfigMgrHelp::GetPeopleFeeling(int32_t feeling_id) {
  return FindRow<row::PeopleFeeling>(feeling_id);
}

std::string ConfigMgrHelp::GetRiskerName(const proto::RiskerInfo& risker) {
  // A name of the risker's own wins over the configured ones. Otherwise the last name is required,
  // and the first name is optional.
  if (!risker.name().empty()) return risker.name();
  const auto first = FindRow<row::PeopleName>(risker.risker_first_name_id());
  const auto last = FindRow<row::PeopleName>(risker.risker_last_name_id());
  if (!last) {
    Debuger::LogWaring("name is null!");
    return {};
  }
  UAppliaction& app = UAppliaction::S();
  if (!first) return app.Item(last->Desc);
  return app.FormatWord("UI_Risker_Name_Dot", app.Item(first->Desc), app.Item(last->Desc));
}

std::string ConfigMgrHelp::GetRiskerPropertyName(proto::RiskerPropertyType property) {
  if (property == proto::RPT_Power) return UAppliaction::S().Item("UI_No_Risker_Property_Power");
  if (!HasDisplayName(property)) return {};
  // The key ends in the enum value's proto name, so renaming the value also changes the text that
  // is looked up.
  return UAppliaction::S().Item("UI_No_Risker_Property_" + proto::RiskerPropertyType_Name(property));
}

Ptr<const ProTreeNode> ConfigMgrHelp::GetProfeesionRoot(proto::RaceType race) {
  if (race != proto::RT_Human && race != proto::RT_Sprite) return nullptr;
  // Creates an empty slot on the first request for a race; the reference lets the grown tree go
  // straight into the map.
  std::unique_ptr<ProTreeNode>& root = Global<ProfessionTrees>().by_race[race];
  if (!root) root = GrowProfessionTree(race);
  return root.get();
}

}  // namespace game
