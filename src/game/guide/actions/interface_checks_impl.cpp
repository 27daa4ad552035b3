// The checks of what the interface shows: they wait for the player, or tell the script what is on the screen.
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/guide/actions/check_sequences.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/interface_checks.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/ui/input/masks.h"
#include "game/ui/uui_manager.h"

namespace game::guide {

// Looks windows, tips and controls up through UUIManager and turns what it finds into a
// GuideRunState: Running while a check still waits, Success or Failure as its answer. Handles are
// tested before use, because a closed window is an ordinary case here. The click check alone
// alters the control it watches and keeps state of its own, so it also has a Stop that undoes its
// work.
class CheckBuildingViewActionImpl : public GuildRunActionCompoiste<CheckBuildingViewAction> {
  GuideSequence Execute() override {
    // The condition looks the window up on each call instead of holding a handle, so a window that
    // opens between two calls is found.
    return HoldsAtOnceOrLater(
        [this] {
          const Ref<UIBuildingView> panel = UUIManager::S().GetUIWindow<UIBuildingView>();
          return panel && panel->GetBuildingDataID() == Action().ID;
        },
        Action().Doing);
  }
};
HANDLE_ACTION(CheckBuildingViewActionImpl);

class CheckRiskerShopAvailableActionImpl : public GuildRunActionCompoiste<CheckRiskerShopAvailableAction> {
  GuideSequence Execute() override {
    const Ref<UIRecruitRisker> shop = UUIManager::S().GetUIWindow<UIRecruitRisker>();
    co_yield shop && shop->CheckRiskerShopNotAvailable(Action().lifeType) ? GuideRunState::Success
                                                                          : GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckRiskerShopAvailableActionImpl);

class CheckTipIsVisibleActionImpl : public GuildRunActionCompoiste<CheckTipIsVisibleAction> {
  GuideSequence Execute() override {
    // Compares presence with the wish, so it works both ways: with bOpen false, a tip that is not
    // found makes the condition hold.
    return HoldsAtOnceOrLater(
        [this] { return bool(UUIManager::S().TryToGetTipByName(Action().tipName)) == Action().bOpen; },
        Action().iswait);
  }
};
HANDLE_ACTION(CheckTipIsVisibleActionImpl);

class CheckUICastleFuncActiveImpl : public GuildRunActionCompoiste<CheckUICastleFuncActive> {
  GuideSequence Execute() override {
    const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
    // The whole conditional is the operand of co_yield, so a missing castle screen yields Failure.
    co_yield screen && screen->GetObjFuncActive() ? GuideRunState::Success : GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckUICastleFuncActiveImpl);

// Takes the click from the control while it waits for it, so that the control's own action does not happen.
class CheckUIComponentClickActionImpl : public GuildRunActionCompoiste<CheckUIComponentClickAction> {
  GuideSequence Execute() override {
    const Ref<Node> control = UUIManager::S().GetTranByNamePath(Action().uiPath);
    if (!control) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    const Ref<PointerEventOverrider> overrider = control->GetOrAdd<PointerEventOverrider>();
    overrider->EnableInvoke = false;
    // A click left over from an earlier run would otherwise end the loop below at once.
    clicked_ = false;
    overrider->onPointerClick.Connect(*this, [this] { clicked_ = true; });
    while (!clicked_) {
      // Looked up again at each step: a control that has gone can no longer be clicked, and the
      // wait would not end.
      if (!UUIManager::S().GetTranByNamePath(Action().uiPath)) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  // Finds the control again by its path, since the overrider in Execute is local to the sequence.
  // Get, unlike GetOrAdd, adds no component where there is none. Without the removal the control
  // would keep an overrider with EnableInvoke off.
  void Stop() override {
    GuideRunAction::Stop();
    if (const Ref<Node> control = UUIManager::S().GetTranByNamePath(Action().uiPath)) {
      if (const Ref<PointerEventOverrider> overrider = control->Get<PointerEventOverrider>()) overrider->Destroy();
    }
  }

  bool clicked_ = false;
};
HANDLE_ACTION(CheckUIComponentClickActionImpl);

class CheckUIComponentVisibleActionImpl : public GuildRunActionCompoiste<CheckUIComponentVisibleAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    if (!UUIManager::S().GetUIWindowByName(act.uiname)) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    const Ref<Node> control = UUIManager::S().GetTranByNamePath(act.uiname, act.path, false, false);
    // Without blast the answer comes in a single step; with it, an inactive control is waited for
    // and must then come to rest.
    if (!act.blast) {
      co_yield control && control->IsActive() ? GuideRunState::Success : GuideRunState::Failure;
      co_return;
    }
    if (!control) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    co_yield GuideRunState::Running;
    while (!control || !control->IsActive()) co_yield GuideRunState::Running;
    // At rest: three frames without a move.
    do {
      // Cleared before each round, so a move in the second of the three frames makes the loop
      // count three fresh ones.
      control->ClearMoved();
      for (int frame = 0; frame < 3; ++frame) co_yield GuideRunState::Running;
    } while (control && control->HasMoved());
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckUIComponentVisibleActionImpl);

class CheckUIIsVisableActionImpl : public GuildRunActionCompoiste<CheckUIIsVisableAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    const auto window = [&] { return UUIManager::S().GetUIWindowByName(act.uiName); };
    // At once, only the existence of the window counts: one that exists passes with Close false,
    // one that is absent passes with Close true.
    if (!act.Doing) {
      co_yield bool(window()) != act.Close ? GuideRunState::Success : GuideRunState::Failure;
      co_return;
    }
    // The waiting form asks more of an open window than the form above: it must also report itself
    // visible. For Close it still has to be gone, and a hidden one does not pass.
    const auto holds = [&] {
      const Ref<UUIWindow> found = window();
      return act.Close ? !found : found && found->IsVisable();
    };
    while (!holds()) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckUIIsVisableActionImpl);

}  // namespace game::guide
