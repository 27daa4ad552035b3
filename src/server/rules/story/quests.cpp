// Quests. Each row of `QuestBase` begins once the quest before it was claimed and the city is of its level. Goals that
// the player's state shows are measured from it after every change; the others are counted as they happen
// (`CountQuestEvent`). A quest is claimed when the values at its goal's places reach the row's parameters there.
#include "server/rules/story/quests.h"

#include <map>

#include "engine/base/text.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// A commission goal of this count type takes any commission.
constexpr int32_t kCountsAny = 2;
// The mail box's letter is signed with the city's name.
constexpr int32_t kLetterSigned = 2;

// Where a goal keeps the counts that decide it.
struct Goal {
  // Each place indexes two lists at once: the quest's values and the row's TargetParam, whose
  // number there is the amount to reach. For places 1, 3 and 5 the item of each pair stands just
  // before its amount, at 0, 2 and 4.
  std::vector<int> places;
};

// Null for a target that the map does not hold: CanBegin then never begins the quest and IsReached
// never passes it. The map is static, so the pointer stays good after the call, and std::less<>
// lets a string_view be looked up without making a string.
const Goal* GoalOf(std::string_view target) {
  static const std::map<std::string, Goal, std::less<>> goals = {
      {"AppComplete", {{0}}},         {"AssignRisker", {{1}}},    {"BeginEquip", {{1}}},      {"Build", {{1}}},
      {"BuildingReceiveGold", {{1}}}, {"Commission", {{2}}},      {"CompletionEvent", {{2}}}, {"ItemGive", {{1, 3, 5}}},
      {"ItemHave", {{1, 3, 5}}},      {"MadeEquip", {{1, 3, 5}}}, {"MoveBuilding", {{1}}},    {"NpcDialog", {{2}}},
      {"PowerWearing", {{1}}},        {"Property", {{1}}},        {"Recruit", {{0}}},         {"StartBuild", {{1}}},
      {"StartProduct", {{1, 3, 5}}},  {"UnlockPoem", {{0}}},      {"ViewCommission", {{2}}},  {"CityPromote", {{0}}},
      {"PeopleProfession", {{1}}},    {"RiskerCruise", {{0}}},
  };
  const auto found = goals.find(engine::Trim(target));
  return found == goals.end() ? nullptr : &found->second;
}

int64_t ParamAt(const row::QuestBase& quest, int place) { return quest.TargetParam.Or(place); }

// Values between the old end and the place are filled with 0, so setting place 5 on an empty list
// leaves six values.
void SetValueAt(proto::QuestInfo& quest, int place, int64_t value) {
  while (quest.value_size() <= place) quest.add_value(0);
  quest.set_value(place, value);
}

int64_t CountBuildings(const Context& context, const std::function<bool(const proto::BuildingInfo&)>& test) {
  return std::ranges::count_if(context.player.buildings(), test);
}

// Puts what the state shows at the goal's places; a goal that the state does not show keeps its count.
void Measure(const Context& context, const row::QuestBase& row, proto::QuestInfo& quest) {
  const std::string_view target = engine::Trim(row.Target);
  const int32_t subject = static_cast<int32_t>(ParamAt(row, 0));
  const Player& player = context.player;
  if (target == "StartBuild") {
    // Buildings of any status count here, while the Build goal below takes only those in the
    // DEFAULT status.
    SetValueAt(quest, 1, CountBuildings(context, [&](const auto& each) { return each.config_id() == subject; }));
  } else if (target == "Build") {
    // The subject is a row of BuildingLevel, and a building of the same kind at that level or
    // above counts: for a row of level 2, one at level 3 does too. Without such a row only the
    // very same level id counts.
    const auto level = context.tables.GetConfigByID<row::BuildingLevel>(subject);
    SetValueAt(quest, 1, CountBuildings(context, [&](const proto::BuildingInfo& each) {
                 if (!level) return each.building_level_id() == subject && each.status() == proto::DEFAULT;
                 return each.config_id() == level->BuidlingID && each.level() >= level->Level &&
                        each.status() == proto::DEFAULT;
               }));
  } else if (target == "AssignRisker") {
    SetValueAt(quest, 1, CountBuildings(context, [&](const proto::BuildingInfo& each) {
                 return each.config_id() == subject && (each.risker_id() != 0 || each.production_risker_id() != 0);
               }));
  } else if (target == "ItemHave") {
    // With parameters 7, 20, 9, 5 the stock of item 7 goes to place 1 and that of item 9 to place
    // 3. A pair without an item is passed over and its value left alone.
    for (const int place : {1, 3, 5}) {
      const auto item = static_cast<int32_t>(ParamAt(row, place - 1));
      if (item > 0) SetValueAt(quest, place, CountOf(player, item));
    }
  } else if (target == "Property") {
    SetValueAt(quest, 1, PropertyOf(player, static_cast<proto::PropertyType>(subject)));
  } else if (target == "Recruit") {
    SetValueAt(quest, 0, player.riskers_size());
  } else if (target == "PeopleProfession") {
    SetValueAt(quest, 1, std::ranges::count(player.riskers(), subject, &proto::RiskerInfo::career));
  } else if (target == "Commission") {
    SetValueAt(quest, 2, CountSucceeded(player, row.CountType == kCountsAny ? 0 : subject));
  } else if (target == "AppComplete") {
    // A yes or no kept as 1 or 0, to be compared with parameter 0 like any count.
    SetValueAt(quest, 0, player.role().application_process() >= kLetterSigned ? 1 : 0);
  } else if (target == "CityPromote") {
    SetValueAt(quest, 0, PropertyOf(player, proto::CityPromotion));
  }
}

bool IsReached(const row::QuestBase& row, const proto::QuestInfo& quest) {
  const Goal* goal = GoalOf(row.Target);
  if (!goal) return false;
  // Every place must reach its own parameter, so a goal of three items needs all three amounts. A
  // place without a value yet counts as 0.
  return std::ranges::all_of(goal->places, [&](int place) {
    const int64_t value = place < quest.value_size() ? quest.value(place) : 0;
    return value >= ParamAt(row, place);
  });
}

void PushQuest(Context& context, const proto::QuestInfo& quest) {
  proto::Task_QuestStatusChange task;
  *task.mutable_info() = quest;
  context.Push(task);
}

proto::QuestInfo* QuestOf(Player& player, int32_t config_id) {
  return FindBy(player.mutable_quests(), &proto::QuestInfo::config_id, config_id);
}

// Any record of the quest bars a new start, whether it is running, claimed or given up. The quest
// before it must be claimed, so one that was given up holds back those that name it as PreQuest.
bool CanBegin(Context& context, const row::QuestBase& row) {
  if (QuestOf(context.player, row.ID) || !GoalOf(row.Target)) return false;
  if (row.LevelRequire > 0 && CityLevelOf(context.player) < row.LevelRequire) return false;
  if (row.PreQuest <= 0) return true;
  const proto::QuestInfo* before = QuestOf(context.player, row.PreQuest);
  return before && before->status() == proto::QST_SUCCESS;
}

// The caller must have passed CanBegin, since the goal is used here without a null check. The
// highest place is set first so that the client gets a full list: places 1, 3 and 5 give six
// zeros. Measuring before the push lets what the player already has count from the start.
proto::QuestInfo& Begin(Context& context, const row::QuestBase& row) {
  proto::QuestInfo& quest = *context.player.add_quests();
  quest.set_id(context.NewId());
  quest.set_config_id(row.ID);
  quest.set_status(proto::QST_Doing);
  quest.set_start_time(context.now);
  SetValueAt(quest, std::ranges::max(GoalOf(row.Target)->places), 0);
  Measure(context, row, quest);
  PushQuest(context, quest);
  return quest;
}

// Beginning comes before measuring. A quest begun in this pass is still running, so those that
// wait for it cannot begin until it is claimed and a later pass comes.
void FollowQuests(Context& context) {
  for (const auto row : context.tables.GetConfigs<row::QuestBase>()) {
    if (CanBegin(context, *row)) Begin(context, *row);
  }
  for (proto::QuestInfo& quest : *context.player.mutable_quests()) {
    const auto row = context.tables.GetConfigByID<row::QuestBase>(quest.config_id());
    if (!row || quest.status() != proto::QST_Doing) continue;
    const proto::QuestInfo before = quest;
    Measure(context, *row, quest);
    // This runs again and again as time passes; comparing the serialized forms keeps unchanged
    // quests from being sent each time.
    if (before.SerializeAsString() != quest.SerializeAsString()) PushQuest(context, quest);
  }
}
// The last turn lets the quests be measured after the rules of earlier turns have changed the
// player.
ON_NEW_PLAYER(FollowQuests, Turn::kLast);
ON_TIME_PASSING(FollowQuests, Turn::kLast);

void ListQuests(Context& context, const proto::C2S_QueryQuestList&, proto::S2C_QueryQuestList& reply) {
  *reply.mutable_quest() = context.player.quests();
}
RULE(ListQuests);

void AcceptQuest(Context& context, const proto::C2S_AcceptQuest& request, proto::S2C_AcceptQuest& reply) {
  const auto& row = Required(context.tables.GetConfigByID<row::QuestBase>(request.config_id()));
  // The same test as in FollowQuests, so a quest that began there by itself is refused here.
  Require(CanBegin(context, row), kQuestNotOpen);
  *reply.mutable_quest() = Begin(context, row);
}
RULE(AcceptQuest);

void ClaimQuest(Context& context, const proto::C2S_QuestReward& request, proto::S2C_QuestReward& reply) {
  proto::QuestInfo& quest = Required(QuestOf(context.player, request.config_id()), kQuestNotOpen);
  const auto& row = Required(context.tables.GetConfigByID<row::QuestBase>(quest.config_id()));
  Require(quest.status() == proto::QST_Doing, kQuestNotOpen);
  // Measured afresh, because the state may have moved since the last pass: items that were enough
  // then may have been spent.
  Measure(context, row, quest);
  Require(IsReached(row, quest), kQuestNotDone);
  Amounts gains;
  // The three reward lists run side by side. An item reward with A 7 and B 20 gives 20 of item 7;
  // city experience is paid as an item of its own, with A as the amount.
  for (size_t i = 0; i < row.RewardType.size(); ++i) {
    const int32_t a = row.RewardParamA.Or(i), b = row.RewardParamB.Or(i);
    switch (row.RewardType[i]) {
      case proto::QRT_Item:
        gains.push_back({a, b});
        break;
      case proto::QRT_CityExp:
        gains.push_back({context.tables.Constants()->ItemID_CityExp, a});
        break;
      case proto::QRT_Risker:
      case proto::QRT_ConstantRisker: {
        // An adventurer joins at once instead of going through the gains, since the reply needs
        // the new id.
        proto::RiskerInfo& risker = AddRisker(context, a);
        PushRisker(context, risker);
        reply.add_risker_id(risker.risker_id());
        break;
      }
      default:
        break;
    }
  }
  Reward(context, gains);
  quest.set_status(proto::QST_SUCCESS);
  quest.set_end_time(context.now);
  PushQuest(context, quest);
  reply.set_config_id(row.ID);
}
RULE(ClaimQuest);

// The record stays in the list with its new status, which is what keeps FollowQuests from
// beginning the quest again.
void GiveUpQuest(Context& context, const proto::C2S_QuestGiveUp& request, proto::S2C_QuestGiveUp& reply) {
  proto::QuestInfo& quest = Required(QuestOf(context.player, request.config_id()), kQuestNotOpen);
  Require(quest.status() == proto::QST_Doing, kQuestNotOpen);
  quest.set_status(proto::QST_GIVEUP);
  quest.set_end_time(context.now);
  PushQuest(context, quest);
  reply.set_config_id(quest.config_id());
}
RULE(GiveUpQuest);

// The player talked a dialog with a person of the story through.
void TalkToNpc(Context& context, const proto::C2S_NpcDialogSeq& request, proto::S2C_NpcDialogSeq&) {
  // Measure has no branch for NpcDialog, so this count is kept from pass to pass, at place 2.
  CountQuestEvent(context, "NpcDialog", request.npc_condig_id());
}
RULE(TalkToNpc);

}  // namespace

// Meant for targets without a branch in Measure, which would overwrite the sum on the next pass.
// The target is compared with the trimmed cell of the table, so it must be passed without spaces.
void CountQuestEvent(Context& context, std::string_view target, int32_t subject, int64_t amount) {
  for (proto::QuestInfo& quest : *context.player.mutable_quests()) {
    const auto row = context.tables.GetConfigByID<row::QuestBase>(quest.config_id());
    if (!row || quest.status() != proto::QST_Doing || engine::Trim(row->Target) != target) continue;
    // A quest enters the list only through CanBegin, which has found its goal.
    const Goal& goal = *GoalOf(row->Target);
    for (const int place : goal.places) {
      // With places 1, 3, 5 and parameters 7, 20, 9, 5, an event for item 9 with amount 2 adds 2
      // at place 3 and skips place 1. A goal of one place has its subject at parameter 0.
      const int32_t wanted = goal.places.size() > 1 ? static_cast<int32_t>(ParamAt(*row, place - 1))
                                                    : static_cast<int32_t>(ParamAt(*row, 0));
      // When the only place is 0, as for UnlockPoem, parameter 0 is the amount to reach and not a
      // subject, so every event of that target counts.
      const bool has_subject = (goal.places.size() > 1 || place > 0) && row->CountType != kCountsAny;
      if (has_subject && wanted > 0 && subject != wanted) continue;
      SetValueAt(quest, place, (place < quest.value_size() ? quest.value(place) : 0) + amount);
    }
    PushQuest(context, quest);
  }
}

}  // namespace server
