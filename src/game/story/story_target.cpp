/*
 * Decides whether a quest's goal is met and builds the texts, icons and counts that windows show
 * for it. Create maps the target name of a quest row to an entry of a constant table, and that
 * entry's form then selects the branch in CheckFinishState and GetTargetData. Both read the
 * server's progress and the row's parameters at matching positions. The display branches end in
 * Describe, where one argument list fills both the short and the detailed text; the cruise form
 * alone bypasses it. Nothing here keeps state, so results follow the quest info, the tables and
 * the managers at the time of the call.
 */
#include "game/story/story_target.h"

#include "engine/base/text.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/player_data_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_manager.h"

namespace game {
namespace {

using enum StoryTargetBase::Form;
using TargetGroup = std::optional<QuestUITargetDataGroup>;

// Each entry gives the name, the form, the position and the icon. The position indexes both the
// progress values and TargetParam: for AssignRisker with TargetParam {7, 3}, entry 0 names
// building 7, and the goal is met once progress value 1 reaches 3.
constexpr StoryTargetBase StoryTargetAppComplete{"AppComplete", kNamedCount, 0, "QuestType_AppComplete"};
constexpr StoryTargetBase StoryTargetAssignRisker{"AssignRisker", kBuilding, 1, "QuestType_AssignRisker"};
// Shown like the item goals, but judged by the first item's count alone.
constexpr StoryTargetBase StoryTargetBeginEquip{"BeginEquip", kFirstItem, 1};
constexpr StoryTargetBase StoryTargetBuild{"Build", kBuildingLevel, 1};
constexpr StoryTargetBase StoryTargetBuildingReceiveGold{"BuildingReceiveGold", kBuilding, 1,
                                                         "QuestType_BuildingReceiveGold"};
// Position 2, because the first two parameters select the commission's label.
constexpr StoryTargetBase StoryTargetCommission{"Commission", kCommission, 2};
constexpr StoryTargetBase StoryTargetCompletionEvent{"CompletionEvent", kNamedCount, 2, "QuestType_CompletionEvent"};
constexpr StoryTargetBase StoryTargetItemGive{"ItemGive", kItems, 1};
constexpr StoryTargetBase StoryTargetItemHave{"ItemHave", kItems, 1};
constexpr StoryTargetBase StoryTargetMadeEquip{"MadeEquip", kItems, 1};
constexpr StoryTargetBase StoryTargetMoveBuilding{"MoveBuilding", kBuildingLevel, 1, "QuestType_MoveBuilding"};
// StoryManager::RequestReward compares the row's target with this same name, so the two must
// change together.
constexpr StoryTargetBase StoryTargetNpcDialog{"NpcDialog", kCount, 2, "Icon_Recruit_Risker"};
constexpr StoryTargetBase StoryTargetPowerWearing{"PowerWearing", kPower, 1, "QuestType_PowerWearing"};
constexpr StoryTargetBase StoryTargetProperty{"Property", kProperty, 1};
constexpr StoryTargetBase StoryTargetRecruit{"Recruit", kCount, 0, "Icon_Recruit_Risker"};
constexpr StoryTargetBase StoryTargetStartBuild{"StartBuild", kBuilding, 1, "QuestType_StartBuild"};
constexpr StoryTargetBase StoryTargetStartProduct{"StartProduct", kItems, 1};
constexpr StoryTargetBase StoryTargetUnlockPoem{"UnlockPoem", kProgress, 0, "QuestType_UnlockPoem"};
constexpr StoryTargetBase StoryTargetViewCommission{"ViewCommission", kCommission, 2};
// Its progress is the city's promotion from the player data, not a value in the quest info.
constexpr StoryTargetBase StoryTargetCityPromote{"CityPromote", kPromotion, 0, "QuestType_UnlockPoem"};
constexpr StoryTargetBase StoryTargetPeopleProfession{"PeopleProfession", kProfession, 1, "QuestType_UnlockPoem"};
// Judged by CruiseMgr, so its position plays no part.
constexpr StoryTargetBase StoryTargetRiskerCruise{"RiskerCruise", kCruise, 0};

// In the order of their indices.
constexpr const StoryTargetBase* kTargetKinds[] = {
    &StoryTargetAppComplete,
    &StoryTargetAssignRisker,
    &StoryTargetBeginEquip,
    &StoryTargetBuild,
    &StoryTargetBuildingReceiveGold,
    &StoryTargetCommission,
    &StoryTargetCompletionEvent,
    &StoryTargetItemGive,
    &StoryTargetItemHave,
    &StoryTargetMadeEquip,
    &StoryTargetMoveBuilding,
    &StoryTargetNpcDialog,
    &StoryTargetPowerWearing,
    &StoryTargetProperty,
    &StoryTargetRecruit,
    &StoryTargetStartBuild,
    &StoryTargetStartProduct,
    &StoryTargetUnlockPoem,
    &StoryTargetViewCommission,
    &StoryTargetCityPromote,
    &StoryTargetPeopleProfession,
    &StoryTargetRiskerCruise,
};

// Each follows the id of its item.
constexpr int kItemCountPositions[] = {1, 3, 5};
constexpr int32_t kCountsAnyCommission = 2;

// Returns by value so that a missing entry can be a plain 0 or an empty string. The position must
// not be negative, as only the upper end is checked.
template <class List>
typename List::value_type EntryOrBlank(const List& list, int position) {
  return position < std::ssize(list) ? list[position] : typename List::value_type{};
}

std::string Localised(std::string_view key) { return key.empty() ? "" : UAppliaction::S().Item(key); }

int64_t Progress(const StoryTargetBase& kind, const proto::QuestInfo& info, int position) {
  return kind.form == kPromotion ? PlayerDataManager::S().CityPromotion() : EntryOrBlank(info.value(), position);
}

// The key is translated first, because the placeholders stand in the translated text.
std::string FillText(std::string_view key, std::span<const FormatArg> args) {
  return TextUtility::Format(Localised(key), args);
}

// The order of args is a contract with the config texts: both descriptions refer to the arguments
// by number, so reordering them for one form changes what its texts say.
TargetGroup Describe(const row::QuestBase& quest, std::vector<QuestUITargetData> rows,
                     const std::vector<FormatArg>& args) {
  return QuestUITargetDataGroup{StoryManager::GetQuestShortDesc(quest, args),
                                StoryManager::GetQuestDetailDesc(quest, args), std::move(rows)};
}

// Placeholders are {0} need, {1} name, {2} current and {3} need. With 2 of 5 done, "{2}/{3}" reads
// 2/5. The goal outlives the call, so its name needs no copy here.
TargetGroup DescribeNamed(const row::QuestBase& quest, const QuestUITargetData& goal) {
  return Describe(quest, {goal}, {goal.needCount, goal.name, goal.curCount, goal.needCount});
}

TargetGroup GetCommissionTargetData(const row::QuestBase& quest, QuestUITargetData goal) {
  // A quest that counts any commission has no label to look up: its name stays blank and the icon
  // comes from the row itself.
  const auto label =
      quest.CountType == kCountsAnyCommission
          ? ConfigMgrHelp::CommissionLabel{"", quest.StoryIcon}
          : ConfigMgrHelp::GetCommissionInfo(EntryOrBlank(quest.TargetParam, 0), EntryOrBlank(quest.TargetParam, 1));
  goal.icon = ResourcesPathCache::GetIconPath(label.Icon);
  return Describe(quest, {goal}, {label.Name, goal.curCount, goal.needCount});
}

// Parameter 0 is the id of the property; the counts were already set by GetTargetData and are
// carried over.
TargetGroup GetPropertyTargetData(const row::QuestBase& quest, const QuestUITargetData& goal) {
  const auto property = StoryManager::GetUIPropertyDataById(EntryOrBlank(quest.TargetParam, 0));
  if (!property) {
    LogError("QuestBase table is error!QuestId:{}", quest.ID);
    return {};
  }
  return DescribeNamed(quest, {property->icon, property->name, property->desc, goal.needCount, goal.curCount});
}

}  // namespace

// What the windows show of every kind of goal is built from these.

std::string StoryManager::GetQuestShortDesc(const row::QuestBase& quest, std::span<const FormatArg> args) {
  std::string text;
  // DescShort sets the number of lines, and a filled TargetDesc entry replaces the line at the
  // same index. DescShort {a, b} with TargetDesc {blank, x} gives a, then x; further TargetDesc
  // entries are ignored.
  for (int line = 0; line < std::ssize(quest.DescShort); ++line) {
    std::string key = EntryOrBlank(quest.TargetDesc, line);
    if (key.empty()) key = quest.DescShort[line];
    // The first line that is blank in both lists ends the text, even if later lines are filled.
    if (key.empty()) break;
    if (line > 0) text += '\n';
    text += FillText(key, args);
  }
  // Config texts can hold a backslash followed by n as two characters; these become real line
  // breaks.
  return ReplaceAll(text, "\\n", "\n");
}

std::string StoryManager::GetQuestDetailDesc(const row::QuestBase& quest, std::span<const FormatArg> args) {
  return FillText(quest.DescDetail, args);
}

std::optional<UIPropertyData> StoryManager::GetUIPropertyDataById(int32_t id) {
  const auto property = FindRow<row::PropertyData>(id);
  if (!property) return std::nullopt;
  return UIPropertyData{property->Icon, property->Name, property->Desc};
}

TargetGroup StoryManager::GetBuildingTargetData(const row::QuestBase& quest, QuestUITargetData goal, bool names_level) {
  int32_t id = EntryOrBlank(quest.TargetParam, 0);
  // No building id means that the goal names no particular building, so the kind's own icon stays
  // and the name is blank.
  if (id < 1) return DescribeNamed(quest, {goal.icon, "", "", goal.needCount, goal.curCount});
  // For these forms parameter 0 is the id of a level row, which leads to the building. From here
  // on id is the building's, and the error below logs that one.
  if (names_level) {
    const auto level = FindRow<row::BuildingLevel>(id);
    if (!level) {
      LogError("QuestBase table is error!QuestId:{}", quest.ID);
      return {};
    }
    id = level->BuidlingID;
  }
  const auto building = FindRow<row::BuildingData>(id);
  if (!building) {
    LogError("QuestBase table is error!QuestId:{} TargetParam1:{}", quest.ID, id);
    return {};
  }
  return DescribeNamed(quest, {ResourcesPathCache::GetItemIconPath(building->IconRes), Localised(building->Name),
                               Localised(building->Desc), goal.needCount, goal.curCount});
}

// Parameters come in pairs of item id and count, and progress sits at the position of the count.
// TargetParam {101, 5, 102, 2} gives two goals: item 101 needs 5, measured by value 1, and item
// 102 needs 2, measured by value 3. Each item adds four arguments, so the second item's texts
// start at {4}.
TargetGroup StoryManager::GetItemTargetData(const proto::QuestInfo& info, const row::QuestBase& quest) {
  std::vector<QuestUITargetData> goals;
  std::vector<FormatArg> args;
  for (const int position : kItemCountPositions) {
    const int32_t id = EntryOrBlank(quest.TargetParam, position - 1);
    // The first empty slot ends the list; an item after a gap would not be shown.
    if (id <= 0) break;
    const auto item = FindRow<row::Item>(id);
    if (!item) {
      LogError(" quest id {1} Item:{0} is null", id, quest.ID);
      return {};
    }
    const QuestUITargetData goal{ResourcesPathCache::GetItemIconPath(item->IconRes), Localised(item->Name),
                                 Localised(item->Desc), EntryOrBlank(quest.TargetParam, position),
                                 EntryOrBlank(info.value(), position)};
    // The name is kept by the argument: the goal itself ends with this turn of the loop.
    args.insert(args.end(), {std::string(goal.name), goal.needCount, goal.curCount, goal.needCount});
    goals.push_back(goal);
  }
  return Describe(quest, std::move(goals), args);
}

// Spaces around the name are ignored, but otherwise it must match exactly. The pointer leads into
// the constant table, so it stays valid for the whole run and the caller does not own it.
Ptr<const StoryTargetBase> StoryTargetBase::Create(std::string_view target) {
  const auto kind =
      std::ranges::find(kTargetKinds, Trim(target), [](const StoryTargetBase* each) { return each->name; });
  if (kind != std::end(kTargetKinds)) return *kind;
  LogError("{} is not exit!", target);
  return nullptr;
}

bool StoryTargetBase::CheckFinishState(const proto::QuestInfo& info, const row::QuestBase& quest) const {
  const auto is_reached = [&](int at) { return Progress(*this, info, at) >= EntryOrBlank(quest.TargetParam, at); };
  switch (form) {
    case kItems:
      // Unused slots pass by themselves, since a missing progress value and a missing parameter
      // are both 0. With TargetParam {101, 5}, only value 1 has to reach 5.
      return std::ranges::all_of(kItemCountPositions, is_reached);
    case kPromotion:
      // Promotion must equal the parameter, so a higher one does not count as reached.
      return Progress(*this, info, position) == EntryOrBlank(quest.TargetParam, position);
    case kCruise:
      return CruiseMgr::S().IsCurTriggerFinished();
    default:
      return is_reached(position);
  }
}

TargetGroup StoryTargetBase::GetTargetData(const proto::QuestInfo& info, const row::QuestBase& quest) const {
  const int64_t need = EntryOrBlank(quest.TargetParam, form == kProfession ? 0 : position);
  const int64_t current = Progress(*this, info, position);
  // These texts and this icon are the defaults from the quest row; the property, building,
  // commission and item branches replace some or all of them.
  const QuestUITargetData goal{icon.empty() ? "" : fmt::format("SpritePrefab/QuestIcon/{}", icon),
                               Localised(quest.Name), Localised(quest.DescDetail), need, current};
  switch (form) {
    case kNamedCount:
      return DescribeNamed(quest, goal);
    case kCount:
    case kPower:
      // Here {0} and {2} are the need and {1} is the current count.
      return Describe(quest, {goal}, {need, current, need});
    case kProgress:
    case kProfession:
    case kPromotion:
      // These forms put the current count first: 2 of 5 fills {0} with 2 and {1} with 5.
      return Describe(quest, {goal}, {current, need});
    case kProperty:
      return GetPropertyTargetData(quest, goal);
    case kBuilding:
    case kBuildingLevel:
      return StoryManager::GetBuildingTargetData(quest, goal, form == kBuildingLevel);
    case kCommission:
      return GetCommissionTargetData(quest, goal);
    case kFirstItem:
    case kItems:
      return StoryManager::GetItemTargetData(info, quest);
    case kCruise:
      break;
  }
  // A cruise goal shows the row's detailed text in the short slot and lists no counts.
  return QuestUITargetDataGroup{goal.desc, "", {}};
}

std::string StoryTargetBase::GetQuestName(const proto::QuestInfo& info, const row::QuestBase& quest) const {
  if (form == kCruise) return {};
  std::string title = Localised(quest.Name);
  // A title without {0} is returned untouched. Otherwise {0} is the progress and {1} the target,
  // so "{0}/{1}" becomes 2/5.
  if (title.find("{0}") == std::string::npos) return title;
  const int at = form == kPower ? 0 : position;
  return TextUtility::Format(title, Progress(*this, info, at), EntryOrBlank(quest.TargetParam, at));
}

}  // namespace game
