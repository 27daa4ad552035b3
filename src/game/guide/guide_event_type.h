#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game::guide {

// What the game tells the tutorial, each with the parameters that it is fired with.
enum class TGuideEventType {
  NONE,
  GameStart,
  NextStep,
  ShowWindow,           // the window's class name
  BeginCommission,      // commission config id
  FinishCommission,     // commission id, whether it succeeded
  OpenBuilding,         // building config id
  CompleteQuest,        // quest config id
  HideWindow,           // the window's class name
  SystemOpenRecoverUI,  // feature id
  BeginProduceItem,     // item id
  OpenQuest,            // quest config id
  QuestBegin,           // quest config id
  ShowHarpUnlockTips,
  FindHarpResult,  // whether it was found
  OpenVidozBook,
  TryToBeginCommission,  // commission config id
  CommissionFailNotify,  // commission config id
  UIOneQuestFinish,      // quest config id
  NotEnoughHouse,
  ConstructBuildingEnd,  // building config id
  RiskerEndEvent,
  MarkCollectFirst,
  LevelupBuildingEnd,  // building level id
  SummonRisker,
  GoApplicationLastTask,
  OpenFriendListByBtnFriends,
  FinishQuestCutscene,         // quest config id
  BeginConstructBuilding,      // building config id
  OpenCommissionUI,            // commission id
  BuildingFinishNotClick,      // building level id
  OpenAssignRiskerUI,          // building level id
  NewQuestShowEvent,           // quest config id
  EventStart,                  // adventurer event id
  CollectEquip,                // item id
  ShowCityLevelUp,             // city level
  CityLevelUp,                 // the new city level
  ReceiveCommissionReward,     // commission config id
  SeqNextStep,                 // the record of the group that has ended
  OpenFunc,                    // feature id
  StoryChapterEnd,             // chapter id
  OnNotAssignRisker,           // building level id
  OnAssignContructRisker,      // building level id, adventurer id
  OnAssignProductRiskerEvent,  // building level id, adventurer id
  OnMountionUnlock,
};
BOOST_DESCRIBE_ENUM(TGuideEventType, NONE, GameStart, NextStep, ShowWindow, BeginCommission, FinishCommission,
                    OpenBuilding, CompleteQuest, HideWindow, SystemOpenRecoverUI, BeginProduceItem, OpenQuest,
                    QuestBegin, ShowHarpUnlockTips, FindHarpResult, OpenVidozBook, TryToBeginCommission,
                    CommissionFailNotify, UIOneQuestFinish, NotEnoughHouse, ConstructBuildingEnd, RiskerEndEvent,
                    MarkCollectFirst, LevelupBuildingEnd, SummonRisker, GoApplicationLastTask,
                    OpenFriendListByBtnFriends, FinishQuestCutscene, BeginConstructBuilding, OpenCommissionUI,
                    BuildingFinishNotClick, OpenAssignRiskerUI, NewQuestShowEvent, EventStart, CollectEquip,
                    ShowCityLevelUp, CityLevelUp, ReceiveCommissionReward, SeqNextStep, OpenFunc, StoryChapterEnd,
                    OnNotAssignRisker, OnAssignContructRisker, OnAssignProductRiskerEvent, OnMountionUnlock)

using GuideParam = std::variant<int32_t, bool, std::string>;
using GuideParams = std::vector<GuideParam>;

}  // namespace game::guide
