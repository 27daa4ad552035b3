// The triggers that choose among the events of their type by its parameters.
#pragma once

#include "game/guide/guide_script.h"

namespace game::guide {

// A trigger with one field, which the first parameter must equal.
#define GUIDE_TRIGGER(Class, Type, field)                                                                   \
  struct Class : TGuideEvent {                                                                              \
    bool CheckParam(const GuideParams& pars) const override { return std::get<Type>(pars.at(0)) == field; } \
    Type field{};                                                                                           \
    FIELDS_AFTER(TGuideEvent, field)                                                                        \
  }

// The comparison in these triggers is exact, and each expects its value as the first parameter. An
// event sent without parameters makes at(0) throw std::out_of_range, and one whose first parameter
// has another type makes std::get throw, so sender and trigger must agree on the type given here.
GUIDE_TRIGGER(EventShowWindow, std::string, uiName);
GUIDE_TRIGGER(CommissonBeginEvent, int32_t, commissionID);
GUIDE_TRIGGER(OpenBuildingEvent, int32_t, buildID);
GUIDE_TRIGGER(CompleteQuestEvent, int32_t, QuestID);
GUIDE_TRIGGER(EventHideWindow, std::string, uiName);
GUIDE_TRIGGER(SystemOpenRecoverUIEvent, int32_t, openId);
GUIDE_TRIGGER(BeginProduceItemEvent, int32_t, itemID);
GUIDE_TRIGGER(OpenQuestEvent, int32_t, questID);
GUIDE_TRIGGER(QuestBeginEvent, int32_t, QuestID);
// There is no setting for "either outcome": the default false matches only a false result, so
// following both takes two triggers.
GUIDE_TRIGGER(FindHarpResultEvent, bool, bSuccess);
GUIDE_TRIGGER(TryBeginCommissionEvent, int32_t, commissionID);
GUIDE_TRIGGER(CommissionFailNotifyEvent, int32_t, commissionId);
// A trigger like its neighbours, in spite of the Action in its name.
GUIDE_TRIGGER(UIOneQuestFinishAction, int32_t, questId);
GUIDE_TRIGGER(ConstructBuildingEndEvent, int32_t, buildingDataId);
GUIDE_TRIGGER(LevelupBuildingEvent, int32_t, buildingLevelId);
GUIDE_TRIGGER(FinishQuestCutsceneEvent, int32_t, questId);
GUIDE_TRIGGER(BeginConstructBuildingEvent, int32_t, buildingConfigId);
GUIDE_TRIGGER(OpenCommissionUIEvent, int32_t, commissionId);
GUIDE_TRIGGER(BuildingFinishNotClickEvent, int32_t, buildingConfigId);
GUIDE_TRIGGER(OpenAssignRiskerUIEvent, int32_t, buildLevelId);
GUIDE_TRIGGER(NewQuestShowEvent, int32_t, questId);
GUIDE_TRIGGER(EventStartEvent, int32_t, riskerEventId);
GUIDE_TRIGGER(CollectEquipEvent, int32_t, equipItemId);
// Equality, not a threshold: a needLevel of 5 matches an event that carries 5 and refuses one that
// carries 6. The same holds for level in LevelUpEvent.
GUIDE_TRIGGER(ShowCityLevelUpEvent, int32_t, needLevel);
GUIDE_TRIGGER(LevelUpEvent, int32_t, level);
GUIDE_TRIGGER(ReceiveCommissionRewardEvent, int32_t, commissionId);
GUIDE_TRIGGER(OpenFuncEvent, int32_t, openID);
GUIDE_TRIGGER(StoryChapterEndEvent, int32_t, ID);
GUIDE_TRIGGER(OnNotAssignRiskerEvent, int32_t, LevelID);

#undef GUIDE_TRIGGER

// This type and the next add no check, so the CheckParam they inherit from TGuideEvent decides.
struct ShowHarpUnlockTipsEvent : TGuideEvent {};
struct OpenVidozBookEvent : TGuideEvent {};

struct FinishCommissionEvent : TGuideEvent {
  enum class ResutOfCommission { Both, Success, Failure };
  BOOST_DESCRIBE_NESTED_ENUM(ResutOfCommission, Both, Success, Failure)

  bool CheckParam(const GuideParams& pars) const override;

  // Compared even when result is Both, so the default 0 stands for commission 0 and not for any
  // commission.
  int32_t commissionID = 0;
  ResutOfCommission result = ResutOfCommission::Both;
  FIELDS_AFTER(TGuideEvent, commissionID, result)
};

// Follows the group with that record, or by default any group.
struct NextStepEvent : TGuideEvent {
  bool CheckParam(const GuideParams& pars) const override;

  // The default switches the comparison off. Any other value makes the event's first parameter
  // mandatory.
  int32_t PerEventID = kNoRecord;
  FIELDS_AFTER(TGuideEvent, PerEventID)
};

// Expects two parameters, LevelID first and riskerID second. Both are int32_t, so a sender that
// swaps them raises no error and just fails to match.
struct OnAssignContructRiskerEvent : TGuideEvent {
  bool CheckParam(const GuideParams& pars) const override;

  int32_t LevelID = 0;
  int32_t riskerID = 0;
  FIELDS_AFTER(TGuideEvent, LevelID, riskerID)
};

}  // namespace game::guide
