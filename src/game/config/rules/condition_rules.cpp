/*
 * Decides whether a condition row is met, for game logic through MatchCondition and for display
 * through TryGetCondition. Both split the row into parts, judge them in table order and stop at
 * the first that fails; each has its own judge for a few types and passes the rest to
 * JudgeCommonPart. A part yields a verdict rather than a bool, because some parts depend on
 * whether an earlier one was met. The last methods build on this or ask the player's store
 * directly.
 */
#include "game/castle/buildings/building_mgr.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/formual_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/player_tribe_manager.h"
#include "game/guide/guide_runer.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"

namespace game {
namespace {

// Only kMet can make the whole condition true. kUnknown neither fails it nor counts towards it, so
// a row made of unknown parts alone ends as not met.
enum class PartVerdict {
  kMet,
  kUnmet,
  // It asks about a quest or an adventurer that is not there: it passes only after a part that was met.
  kOpen,
  // The query does not know its type.
  kUnknown,
};

PartVerdict MetIf(bool holds) { return holds ? PartVerdict::kMet : PartVerdict::kUnmet; }

// One place in the parallel lists of a row.
struct ConditionPart {
  // The lists are read at the same index, so ParamA and ParamB must have an entry wherever
  // ConditionTypes has a positive one.
  int32_t Type() const { return row.ConditionTypes[index]; }
  int32_t A() const { return row.ParamA[index]; }
  int32_t B() const { return row.ParamB[index]; }
  std::string TipKey() const { return row.ConditionTips.Or(index); }
  std::string Tip() const { return UAppliaction::S().Item(TipKey()); }

  // Borrowed, not owned: the row must outlive the part. Both queries keep their row pointer for
  // the whole loop.
  const row::Condition& row;
  size_t index;
};

std::vector<ConditionPart> PartsOf(const row::Condition& condition) {
  std::vector<ConditionPart> parts;
  for (size_t i = 0; i < condition.ConditionTypes.size(); ++i) {
    // Types of 0 or less are unused places. The part keeps its original index, so types {5, 0, 7}
    // give parts at 0 and 2 and their parameters still line up.
    if (condition.ConditionTypes[i] > 0) parts.push_back({condition, i});
  }
  return parts;
}

// An area the player's data does not list counts as closed.
bool IsAreaOpen(int32_t area_id) {
  const auto& areas = PlayerDataManager::S().AreaInfos;
  const auto found = areas.find(area_id);
  return found != areas.end() && found->second.area_status() == proto::AS_OPEN;
}

// A building counts when it stands completed or when at least one lies among the free buildings;
// an entry with a count of 0 does not.
bool OwnsBuilding(int32_t kind) {
  const auto is_packed = [&](const proto::FreeGoodsInfo& goods) {
    return goods.config_id() == kind && goods.nums() > 0;
  };
  return PlayerDataManager::S().HaveCompletedBuildNum(kind) > 0 ||
         std::ranges::any_of(BuildingMgr::S().FreeBuildings(), is_packed);
}

// The types that mean the same to both queries.
PartVerdict JudgeCommonPart(const ConditionPart& part) {
  const PlayerDataManager& store = PlayerDataManager::S();
  switch (part.Type()) {
    case proto::CT_LEVEL:
      return MetIf(store.RoleLevel() >= part.A());
    case proto::CT_BUILDING_LEVEL:
      // A is the id of a building-level row, not a level to compare with; TipOfUnmet looks up the
      // same id in BuildingLevel.
      return MetIf(bool(store.GetBuildingByLevelID(part.A())));
    case proto::CT_Commission:
      return MetIf(
          CommissionManager::S().CheckCommissionCompleted(part.A(), static_cast<proto::CommissionType>(part.B())));
    case proto::CT_Complete_Appoint_Mission: {
      const auto quest = StoryManager::S().GetStoryDataByConfigId(part.A());
      // A quest that is not there leaves the verdict to the parts before it. After a level part
      // that was met it passes; as the first part it fails the condition. The accept type below
      // treats the same absence as plainly unmet.
      return quest ? MetIf(quest->CheckFinishState()) : PartVerdict::kOpen;
    }
    case proto::CT_Accept_Appoint_Mission:
      return MetIf(bool(StoryManager::S().GetStoryDataByConfigId(part.A())));
    case proto::CT_Appoint_Building_Count:
      return MetIf(store.HaveCompletedBuildLevel(part.A(), part.B()));
    case proto::CT_Commission_SCENE:
      return MetIf(IsAreaOpen(part.A()));
    case proto::CT_CityPromotion:
      return MetIf(store.CityPromotion() >= part.A());
    case proto::CT_TribeLevel:
      return MetIf(PlayerTribeManager::S().CheckUnlockTribeLevel(part.A(), part.B()));
    case proto::CT_OwnBuildingInPack:
      return MetIf(OwnsBuilding(part.A()));
    default:
      return PartVerdict::kUnknown;
  }
}

PartVerdict JudgeForMatch(const ConditionPart& part, int64_t risker_id) {
  const PlayerDataManager& store = PlayerDataManager::S();
  switch (part.Type()) {
    case proto::CT_RiskerLevel: {
      const auto risker = store.GetRiskerInfoById(risker_id);
      // Without such an adventurer the level cannot be judged, so this part too depends on an
      // earlier one having been met.
      return risker ? MetIf(risker->Level() >= part.A()) : PartVerdict::kOpen;
    }
    case proto::CT_BuildingTypeCount:
      return MetIf(store.BuildingHaveNumber(part.A()) >= part.B());
    case proto::CT_HaveProfession:
      return MetIf(store.HaveRiskerProfession(part.A()));
    default:
      // The types above are tried first, so a case added here takes precedence over the common one
      // and changes only MatchCondition.
      return JudgeCommonPart(part);
  }
}

PartVerdict JudgeForDisplay(const ConditionPart& part) {
  switch (part.Type()) {
    case proto::CT_GuideStep:
      return MetIf(UAppliaction::S().Runner().IsCompleteRecord(part.A()));
    case proto::CT_BuildingTypeCount:
      // One building of the kind is enough here, while JudgeForMatch asks for B of them.
      return MetIf(PlayerDataManager::S().BuildingHaveNumber(part.A()) > 0);
    case proto::CT_Reputation:
      return MetIf(PlayerDataManager::S().GetPropertyNumber(proto::Reputation) > part.A());
    default:
      return JudgeCommonPart(part);
  }
}

void LogUnknownType(const ConditionPart& part) {
  Debuger::LogErrorFormat("Client no this condition, ConditionTypes:  {0}ConditionID:{1}", part.Type(), part.row.ID);
}

// None where the part has nothing to say.
std::optional<std::string> TipOfUnmet(const ConditionPart& part) {
  UAppliaction& app = UAppliaction::S();
  const std::string key = part.TipKey();
  // Both an empty key and "-1" mean that the row has no tip at this place.
  const bool has_tip = !key.empty() && key != "-1";
  const auto building_name = [&](int32_t kind) { return app.Item(FindRow<row::BuildingData>(kind)->Name); };
  switch (part.Type()) {
    case proto::CT_LEVEL:
      if (!has_tip) return std::nullopt;
      return app.FormatWord(key, part.A());
    case proto::CT_BUILDING_LEVEL: {
      if (!has_tip) return std::nullopt;
      const auto level = FindRow<row::BuildingLevel>(part.A());
      return app.FormatWord(key, level->Level, building_name(level->BuidlingID));
    }
    case proto::CT_Complete_Appoint_Mission:
      if (!has_tip) return std::nullopt;
      if (const auto quest = FindRow<row::QuestBase>(part.A())) {
        return app.FormatWord(key, part.A(), app.Item(quest->Name));
      }
      // A quest part without a row is a table error, so it is logged and gives no tip, instead of
      // formatting a name that does not exist.
      Debuger::LogErrorFormat("QuestBase ID {0}, condition id {1} No found!!!", part.A(), part.row.ID);
      return std::nullopt;
    case proto::CT_BuildingTypeCount:
      if (!has_tip) return std::nullopt;
      return app.FormatWord(key, building_name(part.A()));
    case proto::CT_Reputation:
      return std::nullopt;
    default:
      return part.Tip();
  }
}

// The order of the parts in the table matters: an open part fails if it comes before the first met
// one and passes if it comes after.
bool Fails(PartVerdict verdict, bool is_met_so_far) {
  return verdict == PartVerdict::kUnmet || (verdict == PartVerdict::kOpen && !is_met_so_far);
}

}  // namespace

bool ConfigMgrHelp::MatchCondition(int32_t condition_id, int64_t risker_id) {
  const auto condition = FindRow<row::Condition>(condition_id);
  if (!condition) return true;
  // A formula replaces the parts altogether; they are not judged, even when the formula says no.
  if (!condition->Expression.empty()) return FormualManager::S().GetExpressionResult(condition->Expression);
  bool is_met = false;
  for (const ConditionPart& part : PartsOf(*condition)) {
    const PartVerdict verdict = JudgeForMatch(part, risker_id);
    if (Fails(verdict, is_met)) return false;
    if (verdict == PartVerdict::kUnknown) LogUnknownType(part);
    is_met |= verdict == PartVerdict::kMet;
  }
  // Still false when the row has no usable part, unlike an id without a row, which is met.
  return is_met;
}

bool ConfigMgrHelp::TryGetCondition(int32_t condition_id, std::string& tips) {
  // Cleared before the first return, so no text of an earlier call is left when the row is
  // missing.
  tips.clear();
  const auto condition = FindRow<row::Condition>(condition_id);
  if (!condition) return true;
  bool is_met = false;
  for (const ConditionPart& part : PartsOf(*condition)) {
    const PartVerdict verdict = JudgeForDisplay(part);
    if (Fails(verdict, is_met)) {
      // Where the failing part has no tip of its own, the text left by an earlier unknown part
      // stays.
      tips = TipOfUnmet(part).value_or(tips);
      return false;
    }
    if (verdict == PartVerdict::kUnknown) {
      // This type is expected to reach this point, so it is not logged, but its tip is still
      // shown. The loop goes on, so the query can return true with a text in tips.
      if (part.Type() != proto::CT_ClickOpenFunction) LogUnknownType(part);
      tips = part.Tip();
    }
    is_met |= verdict == PartVerdict::kMet;
  }
  return is_met;
}

std::string ConfigMgrHelp::GetConditionTips(int32_t condition_id) {
  const auto condition = FindRow<row::Condition>(condition_id);
  if (!condition) return {};
  const auto tip = std::ranges::find_if_not(condition->ConditionTips, &std::string::empty);
  return tip == condition->ConditionTips.end() ? std::string() : *tip;
}

bool ConfigMgrHelp::MatchTransferCondition(const row::PeopleTransition& config, int64_t risker_id) {
  // Ids of 0 or less are empty places and pass, as does a transition with no conditions at all.
  return std::ranges::all_of(config.Transitioncondition,
                             [&](int32_t id) { return id <= 0 || MatchCondition(id, risker_id); });
}

bool ConfigMgrHelp::MatchConsume(const row::PeopleTransition& config) {
  // Needed for the call only; the list of what is lacking is dropped and just the yes or no is
  // used.
  std::vector<proto::Item> missing;
  return PlayerDataManager::S().HaveEnoughItem(GetItemList(config.MaterialIDs, config.MaterialNums), missing);
}

bool ConfigMgrHelp::ProductionCanMake(const row::RecipeItem& item) {
  return PlayerDataManager::S().RoleLevel() >= item.CityLevel;
}

}  // namespace game
