// The window actions: they open, hide and adjust windows, press their buttons for the player, and mark entries.
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/windows/ui_building.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/guide/actions/risker_property.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/window_actions.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/story/story_manager.h"
#include "game/story/windows/ui_story.h"
#include "game/story/windows/vidoz/ui_vidoz.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

// A window that exists but is hidden gives false, so OpenWindowActionImpl goes on to show it.
bool IsOpenAndShown(std::string_view name) {
  const Ref<UUIWindow> window = UUIManager::S().GetUIWindowByName(name);
  return window && window->IsVisable();
}

// Used for the asynchronous way of opening, which takes a type instead of one of the calls in
// ShowBy. ShowConfirm has no case of its own and comes out as ConfirmBox through the default. A
// new way of showing needs an entry both here and in ShowBy.
WindowType WindowTypeOf(OpenWindowAction::ShowType show) {
  using enum OpenWindowAction::ShowType;
  switch (show) {
    case ShowAsDialog:
      return WindowType::Dialog;
    case ShowNavgation:
      return WindowType::Navigation;
    case ShowWindow:
      return WindowType::Window;
    case ShowAsBackground:
      return WindowType::BackGround;
    case ShowAsNotify:
      return WindowType::Notify;
    default:
      return WindowType::ConfirmBox;
  }
}

// False for a way of showing that has no call.
bool ShowBy(UUIWindow& window, const OpenWindowAction& act) {
  using enum OpenWindowAction::ShowType;
  // Mind the order of the two flags: ShowWindow takes the mask before AutoClose, the other calls
  // that take both want AutoClose first. Both are passed as flags side by side, so a swap would be
  // easy to overlook.
  switch (act.showType) {
    case ShowAsDialog:
      window.ShowAsDialog(act.AutoClose, act.bMask);
      return true;
    case ShowNavgation:
      window.ShowAsNavigationWindow(act.AutoClose, act.bMask, false);
      return true;
    case ShowWindow:
      window.ShowWindow(WindowType::Window, act.bMask, act.AutoClose);
      return true;
    case ShowConfirm:
      window.ShowAsConfirm(act.AutoClose, act.bMask);
      return true;
    case ShowAsBackground:
      window.ShowWindowAsBackground(act.AutoClose);
      return true;
    case ShowAsNotify:
      window.ShowAsNotify(act.AutoClose, act.bMask);
      return true;
  }
  return false;
}

}  // namespace

// Opens a window by name in one of two ways, at once or asynchronously, and holds the step until
// the window is there.
class OpenWindowActionImpl : public GuildRunActionCompoiste<OpenWindowAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    DebugLog();
    // A window already on screen is left as it is: showType, AutoClose and bMask are not applied
    // to it.
    if (IsOpenAndShown(act.uiName)) {
      co_yield GuideRunState::Success;
      co_return;
    }
    if (act.bAsync) {
      // The name is checked before the request because the wait below ends only when a window of
      // that name turns up. With an unknown name it would go on yielding Running.
      if (!UUIManager::S().IsWindowClass(act.uiName)) {
        Debuger::LogErrorFormat("NoFound UI:{0}", act.uiName);
        co_yield GuideRunState::Failure;
        co_return;
      }
      // The call hands back no window, so the loop below looks it up by name each frame until it
      // appears.
      UUIManager::S().ShowWindowsAsync(act.uiName, {}, {WindowTypeOf(act.showType), act.AutoClose, act.bMask});
      co_yield GuideRunState::Running;
      Ref<UUIWindow> window;
      while (!(window = UUIManager::S().GetUIWindowByName(act.uiName))) co_yield GuideRunState::Running;
      // One more frame for a window that comes up hidden, and then it counts as open.
      if (!window->IsVisable()) co_yield GuideRunState::Running;
      co_yield GuideRunState::Success;
      co_return;
    }
    // Here the window is at hand at once, so a failed creation can be reported without waiting.
    const Ref<UUIWindow> window = UUIManager::S().TryToCreateWindowByName(act.uiName);
    if (!window) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    ShowBy(*window, act);
    while (!window->IsVisable()) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(OpenWindowActionImpl);

// Hides one window or nearly all of them. The outcome is not examined: the step succeeds one frame
// later, even if there was nothing to hide.
class HideWindowActionImpl : public GuildRunActionCompoiste<HideWindowAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    if (act.type == HideWindowAction::HideWindowType::ByName) {
      UUIManager::S().TryToHideWindow(act.name);
    } else if (act.type == HideWindowAction::HideWindowType::ALL) {
      // These four names stay in every case, and exceptName can add one more: with "UIStory" five
      // are kept, with an empty name just the four.
      std::vector<std::string> kept{"UICastle", "UIPlayerInfo", "UIQuest", "UUIResourcesGet"};
      if (!act.exceptName.empty()) kept.push_back(act.exceptName);
      UUIManager::S().TryToHideAllWindowByExcpet(false, kept);
    }
    // Gives the hiding one frame before the next step can begin.
    co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(HideWindowActionImpl);

// Switches one node of a window on or off in a single pass. There is no Stop here to undo it, so
// the node keeps its new state after the step.
class ControlUIChildActionImpl : public GuildRunActionCompoiste<ControlUIChildAction> {
  GuideSequence Execute() override {
    const auto windows = UUIManager::S().GetUIWindows(Action().uiName);
    // When several windows share the name, the first in the list is used. The conditional avoids
    // calling front() on an empty list, and the null it gives ends in the same Failure as a path
    // that leads nowhere.
    const Ref<Node> child = windows.empty() ? nullptr : windows.front()->Root()->Find(Action().uiPath);
    if (!child) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    child->SetActive(Action().IsShow);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(ControlUIChildActionImpl);

class ControlTipChildActionImpl : public GuildRunActionCompoiste<ControlTipChildAction> {
  GuideSequence Execute() override {
    const Ref<UUITip> tip = UUIManager::S().TryToGetTipByName(Action().tipName);
    Ref<Node> child;
    if (tip) {
      // Despite its name, path is compared with each node's own name, so it must be a bare node
      // name such as "Icon" and not "Panel/Icon". The callback returns true once it has a match,
      // which ends the search.
      tip->Root()->AnyInTree(Search::kAll, [&](Node& node) {
        if (node.Name() == Action().path) child = Ref(&node);
        return bool(child);
      });
    }
    if (!child) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    child->SetActive(Action().IsShow);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(ControlTipChildActionImpl);

class ClickUICastleBtnNavActionImpl : public GuildRunActionCompoiste<ClickUICastleBtnNavAction> {
  GuideSequence Execute() override {
    const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
    if (!screen) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // Calls the button's handler directly, so no tap from the player is needed. Success means that
    // the call was made, not that its effects are over.
    screen->CallBtnNavClick();
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(ClickUICastleBtnNavActionImpl);

class CloseVidozBookActionImpl : public GuildRunActionCompoiste<CloseVidozBookAction> {
  GuideSequence Execute() override {
    // A missing window and one that is not a UIVidoz both leave this null and fail the step.
    const Ref<UIVidoz> diary = UUIManager::S().GetUIWindowByName("UIVidoz").As<UIVidoz>();
    if (!diary) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    diary->OnClickCloseBtn();
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CloseVidozBookActionImpl);

class OpenBuildingListActionImpl : public GuildRunActionCompoiste<OpenBuildingListAction> {
  GuideSequence Execute() override {
    const Ref<UIBuilding> menu = UUIManager::S().TryToCreateWindow<UIBuilding>();
    if (!menu) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // The script's number is cast as it stands, so the values used in scripts must keep matching
    // those of BuildingShowType.
    menu->_filtRateFunType = static_cast<BuildingShowType>(Action().buildingShowType);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(OpenBuildingListActionImpl);

// Waits for the player to drag the marked entry out of the menu.
class HighLightBuildingInListActionImpl : public GuildRunActionCompoiste<HighLightBuildingInListAction>,
                                          public ICastleGateEventListener {
  // The flag is cleared before listening begins, so a cancel from an earlier run cannot fail this
  // one, and a new one is not wiped out.
  void Start() override {
    GuideRunAction::Start();
    IsCancel = false;
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
      gate->AddListener(CastleGateEvent::CancelConstruct, *this);
    }
  }

  // Takes this action off the gate's list so that the gate does not call it after the step. The
  // gate is looked up again because it may have gone since Start.
  void Stop() override {
    GuideRunAction::Stop();
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
  }

  // The single equals sign is meant: it sets the flag and returns true. The event just leaves this
  // mark, and Execute turns it into a Failure on its next pass.
  bool OnEvent(const CastleGateEventArgs&) override { return IsCancel = true; }

  GuideSequence Execute() override {
    const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
    if (!menu) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    menu->SetImageHighLight(static_cast<BuildingShowType>(Action().ShowType), Action().Index);
    while (true) {
      const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
      const CastleDragType drag = gate ? gate->DragType() : CastleDragType::None;
      // The drag is tested before the menu and the cancel flag. If the menu hides in the same
      // frame as the drag begins, the step still succeeds; in the other order it would fail.
      // Without a gate the drag counts as None.
      if (drag == CastleDragType::ConstructDrag || drag == CastleDragType::ConstructRoadDrag) break;
      if (!menu || !menu->IsVisable() || IsCancel) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

 public:
  bool IsCancel = false;
};
HANDLE_ACTION(HighLightBuildingInListActionImpl);

class SetRecruitRiskerLiftTagParticleEffectActionImpl
    : public GuildRunActionCompoiste<SetRecruitRiskerLiftTagParticleEffectAction> {
  GuideSequence Execute() override {
    // The script's value may have no matching property, so the result is tested together with the
    // shop before it is dereferenced.
    const auto property = ToRiskerProperty(Action().eRiskerProperty);
    const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>();
    if (!property || !shop) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    shop->PreSetShowAbilityParticleEffect(*property);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(SetRecruitRiskerLiftTagParticleEffectActionImpl);

// Greys all of the shop but the row of the first adventurer strong in the feature.
class SetRecruitRiskerRectViewActionImpl : public GuildRunActionCompoiste<SetRecruitRiskerRectViewAction> {
  GuideSequence Execute() override {
    const auto property = ToRiskerProperty(Action().eRiskerProperty);
    const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>();
    // Each link of this chain may be null, for the property, the shop, the row or its rectangle,
    // and passes the null on, so the one test below covers them all.
    const Ref<Node> row = property && shop ? shop->GetFeatureRiskerLifeTag(*property, 2) : nullptr;
    const Ref<UiRect> rect = row ? row->Get<UiRect>() : nullptr;
    // Without such a row there is nothing to leave bright.
    if (!rect) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // SetRectView is given a corner and a size, not two corners: a box from (100, 200) to (400,
    // 260) is passed as (100, 200) and (300, 60).
    const Box2 box = rect->ScreenBox();
    UUIManager::S().SetRectView(box.min, box.max - box.min);
    co_yield GuideRunState::Success;
  }

  // The view outlasts the Success of Execute and is lifted here, so the shop stays greyed until
  // the step is stopped.
  void Stop() override {
    GuideRunAction::Stop();
    UUIManager::S().DisRectView();
  }
};
HANDLE_ACTION(SetRecruitRiskerRectViewActionImpl);

class StoryEndAnimationActionImpl : public GuildRunActionCompoiste<StoryEndAnimationAction> {
  GuideSequence Execute() override {
    const Ref<UIStory> story = UUIManager::S().GetUIWindow<UIStory>();
    if (!story) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // The flag is shared with the callback, which may come after this sequence has been destroyed.
    // It is set before the click, so an answer given during the call itself is not lost.
    auto requesting = std::make_shared<bool>(true);
    const auto done = [requesting] { *requesting = false; };
    // An Appreciated of 0 presses the good button, 1 or more the bad one.
    if (StoryManager::S().Appreciated < 1) {
      story->GoodBtnClick(done);
    } else {
      story->BadBtnClick(done);
    }
    while (*requesting) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(StoryEndAnimationActionImpl);

}  // namespace game::guide
