/*
 * Checks two registries against each other: the script's actions, kept under
 * HandleActionAttribute, and the makers of their handlers, kept under GuideHandlerMaker. Both are
 * looked up by the action's class name as text, so a mismatch would not show when compiling. The
 * hand-written list is looked up in both registries, and then the registered makers are walked to
 * find any that belong to no action. An action that is registered but absent from the list is not
 * noticed here, so a new one that needs a handler has to be added to it.
 */
#include <gmock/gmock.h>

#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/editor_labels.h"

namespace game::guide {
namespace {

// The actions that the lessons may use.
constexpr std::string_view kHandled[] = {
    "BuildingSwitchTabAction",
    "CameraCtrlCharacterAction",
    "CameraCtrlFocusBuildAction",
    "CameraCtrlFocusPointAction",
    "CameraCtrlVisibleAction",
    "CameraResetAction",
    "CheckApplicationMapRewardNotReceivedAction",
    "CheckBuildingExistAction",
    "CheckBuildingHaveRiskerAction",
    "CheckBuildingIsInProduceItemAction",
    "CheckBuildingLevelExistAction",
    "CheckBuildingSelectedAction",
    "CheckBuildingStateAction",
    "CheckBuildingStateForWaitAction",
    "CheckBuildingViewAction",
    "CheckCityLevelAction",
    "CheckCommissionCompleteAction",
    "CheckCommissionStateAction",
    "CheckConstructBuildingEndAction",
    "CheckConstructBuildingStartAction",
    "CheckGuideFinishAction",
    "CheckHarpIsOpenAction",
    "CheckHaveRiskerAction",
    "CheckInVistAction",
    "CheckIsCruiseAction",
    "CheckIsSystemOpenAction",
    "CheckItemProduceFinishAction",
    "CheckLeaderWoreEquipAction",
    "CheckMoveJoystickAction",
    "CheckPlayerIsMan",
    "CheckQuestCompleteAction",
    "CheckQuestExistCanNotCompleteAction",
    "CheckQuestFinishedAction",
    "CheckRiskerFreeAction",
    "CheckRiskerShopAvailableAction",
    "CheckRoomEnoughAction",
    "CheckStorageHasItemAction",
    "CheckSystemOpenAction",
    "CheckTipIsVisibleAction",
    "CheckUICastleFuncActive",
    "CheckUIComponentClickAction",
    "CheckUIComponentVisibleAction",
    "CheckUIIsVisableAction",
    "ClickUICastleBtnNavAction",
    "CloseVidozBookAction",
    "CompletedGuildeAction",
    "ControlTipChildAction",
    "ControlUIChildAction",
    "CreateDefaultRiskerAction",
    "DragGestureAction",
    "ExecuteAITreeAction",
    "ExecuteMonsterAITreeAction",
    "FightComissionIsStartAction",
    "GuideCutsceneAction",
    "HideWindowAction",
    "HighLightBuildingInListAction",
    "LockOperaterAction",
    "OpenBuildingListAction",
    "OpenWindowAction",
    "OverEventUIWithNotifyMessageAction",
    "ParticleRangeAction",
    "PlaySoundAction",
    "RecruitRiskerAction",
    "SelectCastleBuildingAction",
    "SetCharacterPositionAction",
    "SetImageEffectAction",
    "SetMovePathAction",
    "SetRecruitRiskerLiftTagParticleEffectAction",
    "SetRecruitRiskerRectViewAction",
    "SetRiskerEventAction",
    "SetTimerAction",
    "SetUIModalDragableAction",
    "SetWeatherAction",
    "ShowAllCollectAction",
    "ShowBlackSideAction",
    "ShowCommissionFailNotifyAction",
    "ShowDialogAction",
    "ShowFakeEventAction",
    "ShowGuideArrowAction",
    "ShowGuideFloatDialogAction",
    "ShowZhiYinAction",
    "StoryEndAnimationAction",
    "TraceRiskerAction",
    "VisibleFogAction",
    "WaitBuildingUntilProduceItemAction",
    "WaitCityCompliteAction",
    "WaitGoVistSceneAction",
    "WaitRecoderFinishedAction",
    "WaitUIStoryAnimAction",
    "WaitUntilItemProduceFinishAction",
    "WaitUntilUIOnTopAction",
};

TEST(GuideHandlers, EachActionOfTheLessonsHasItsHandlerAndEachHandlerAnAction) {
  for (const std::string_view action : kHandled) {
    // The lookup is by exact text, so an entry must keep the spelling of the registered class,
    // however odd. Expectations rather than assertions let one run name all the entries that fail.
    EXPECT_TRUE(Registry<HandleActionAttribute>::Find(action)) << action << " is no action of the script";
    EXPECT_TRUE(Registry<GuideHandlerMaker>::Find(action)) << action << " has no handler";
  }
  // The other direction: a maker left behind after its action was renamed or removed would pass
  // the first loop if its name were also gone from the list, and is caught here.
  for (const auto& [action, maker] : Registry<GuideHandlerMaker>::All()) {
    // Makers whose names begin or end with "Probe" may be registered without a script action, so
    // they are exempt.
    const bool is_probe = action.ends_with("Probe") || action.starts_with("Probe");
    EXPECT_TRUE(is_probe || Registry<HandleActionAttribute>::Find(action)) << action << " handles no action";
  }
  // This name is left out of the list on purpose of the check: it must stay without a handler, and
  // registering one makes the test fail.
  EXPECT_FALSE(Registry<GuideHandlerMaker>::Find("SetUIEnableRectAction"));
}

}  // namespace
}  // namespace game::guide
