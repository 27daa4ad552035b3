#include <gmock/gmock.h>

#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/editor_labels.h"

namespace game::guide {
namespace {

// The camera, build-menu, interface-check, input, window and arrow actions.
constexpr std::string_view kHandled[] = {
    "BuildingSwitchTabAction",
    "CameraCtrlCharacterAction",
    "CameraCtrlFocusBuildAction",
    "CameraCtrlFocusPointAction",
    "CameraCtrlVisibleAction",
    "CameraResetAction",
    "CheckBuildingViewAction",
    "CheckRiskerShopAvailableAction",
    "CheckTipIsVisibleAction",
    "CheckUICastleFuncActive",
    "CheckUIComponentClickAction",
    "CheckUIComponentVisibleAction",
    "CheckUIIsVisableAction",
    "ClickUICastleBtnNavAction",
    "CloseVidozBookAction",
    "ControlTipChildAction",
    "ControlUIChildAction",
    "DragGestureAction",
    "HideWindowAction",
    "HighLightBuildingInListAction",
    "LockOperaterAction",
    "OpenBuildingListAction",
    "OpenWindowAction",
    "OverEventUIWithNotifyMessageAction",
    "SetImageEffectAction",
    "SetRecruitRiskerLiftTagParticleEffectAction",
    "SetRecruitRiskerRectViewAction",
    "SetUIModalDragableAction",
    "ShowCommissionFailNotifyAction",
    "ShowGuideArrowAction",
    "StoryEndAnimationAction",
};

TEST(GuideHandlers, EachActionOfTheLessonsHasItsHandlerAndEachHandlerAnAction) {
  for (const std::string_view action : kHandled) {
    EXPECT_TRUE(Registry<HandleActionAttribute>::Find(action)) << action << " is no action of the script";
    EXPECT_TRUE(Registry<GuideHandlerMaker>::Find(action)) << action << " has no handler";
  }
  for (const auto& [action, maker] : Registry<GuideHandlerMaker>::All()) {
    const bool is_probe = action.ends_with("Probe") || action.starts_with("Probe");
    EXPECT_TRUE(is_probe || Registry<HandleActionAttribute>::Find(action)) << action << " handles no action";
  }
  EXPECT_FALSE(Registry<GuideHandlerMaker>::Find("SetUIEnableRectAction"));
}

}  // namespace
}  // namespace game::guide
