// The waits: each holds its step until the game comes to a state.
#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/wait_actions.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

// The predicate is taken by value, so it lives in the coroutine's own frame and stays valid after
// the caller's Execute has returned. It is tested before the first yield, so a state that already
// holds gives Success without a frame of Running. There is no time limit and no Failure.
GuideSequence WaitUntil(std::function<bool()> holds) {
  while (!holds()) co_yield GuideRunState::Running;
  co_yield GuideRunState::Success;
}

}  // namespace

// Succeeds once a building of the given level has a production line for the item in the PRODUCTER
// state. Having no such building at the start is a Failure.
class WaitBuildingUntilProduceItemActionImpl : public GuildRunActionCompoiste<WaitBuildingUntilProduceItemAction> {
  GuideSequence Execute() override {
    const int32_t level_id = Action().buildingLevelId;
    const int32_t item_id = Action().itemId;
    const auto of_level = [level_id](const auto& entry) {
      return entry.second->Info().building_level_id() == level_id;
    };
    // This is tested once, before the wait. If the building later drops out of the list, the loop
    // below finds nothing and goes on yielding Running.
    if (std::ranges::none_of(PlayerDataManager::S().Buildings(), of_level)) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (true) {
      // The walk starts afresh on each pass and is not continued after a yield, so the list may
      // change between frames.
      for (const auto& entry : PlayerDataManager::S().Buildings()) {
        if (!of_level(entry)) continue;
        for (const auto& [index, line] : entry.second->ProductionList()) {
          // Both conditions must hold for the same line: the wanted item in another state, next to
          // a different item in PRODUCTER, does not end the wait.
          if (line.item_id() == item_id && line.building_producter_status() == proto::PRODUCTER) {
            co_yield GuideRunState::Success;
            co_return;
          }
        }
      }
      co_yield GuideRunState::Running;
    }
  }
};
HANDLE_ACTION(WaitBuildingUntilProduceItemActionImpl);

// Waits for the town's application to be signed and sealed.
class WaitCityCompliteActionImpl : public GuildRunActionCompoiste<WaitCityCompliteAction> {
  GuideSequence Execute() override {
    // Until the player's role has arrived the pointer is null, which counts as not yet complete,
    // so the wait goes on.
    return WaitUntil([] {
      const Shared<proto::Role> role = PlayerDataManager::S().PlayerInfo;
      return role && role->application_process() == proto::AP_COMPLETE;
    });
  }
};
HANDLE_ACTION(WaitCityCompliteActionImpl);

// Waits for the castle to be ready after a change of scene, but not for ever.
class WaitGoVistSceneActionImpl : public GuildRunActionCompoiste<WaitGoVistSceneAction> {
  // Counted in seconds of frame time, summed from Time::Delta.
  static constexpr float kLongestWait = 20;

  GuideSequence Execute() override {
    float elapsed = 0;
    while (IsWaiting) {
      // The gate is fetched again each frame, since it may not exist yet while the scene is
      // changing.
      const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
      if (gate && gate->InitCompleted()) break;
      elapsed += engine::Time::Delta();
      // Running out of time also leads to Success, so a slow scene does not fail the step. The
      // limit must be passed, not just reached: with frames of 0.5 s, the sum is 20 on the 40th
      // pass and the loop breaks on the 41st, at 20.5.
      if (elapsed > kLongestWait) break;
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  bool IsWaiting = true;
};
HANDLE_ACTION(WaitGoVistSceneActionImpl);

class WaitRecoderFinishedActionImpl : public GuildRunActionCompoiste<WaitRecoderFinishedAction> {
  GuideSequence Execute() override {
    const GuideRuner& runner = UAppliaction::S().Runner();
    // NeedStarted turns a record that has not been started into a Failure. Without it the wait
    // begins anyway and lasts until the record is complete.
    if (Action().NeedStarted && !runner.StartedRecord(Action().recordId)) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (!runner.IsCompleteRecord(Action().recordId)) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(WaitRecoderFinishedActionImpl);

// Waits for the story book to stop turning its pages.
class WaitUIStoryAnimActionImpl : public GuildRunActionCompoiste<WaitUIStoryAnimAction> {
  GuideSequence Execute() override {
    // The book has to be the current navigation window; when another kind of window is there, the
    // step fails.
    const Ref<UIStory> book = UUIManager::S().GetCurrentNavigationWindow().As<UIStory>();
    if (!book) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // A book at rest gives Success at once, with no frame of Running.
    if (book->GetAnimationState()) {
      co_yield GuideRunState::Running;
      // Without waiting, a book that was turning its pages lets the step go on at the next frame.
      while (Action().IsWait && book && book->GetAnimationState()) co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(WaitUIStoryAnimActionImpl);

class WaitUntilItemProduceFinishActionImpl : public GuildRunActionCompoiste<WaitUntilItemProduceFinishAction> {
  GuideSequence Execute() override {
    if (PlayerDataManager::S().GetBuildingsByConfigId(Action().buildingDataId).empty()) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (!AnyFinished()) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }

  // Reads the buildings and the clock anew on each call, so Execute can poll it every frame. One
  // finished line in one of the buildings is enough.
  bool AnyFinished() const {
    const TimerManager& clock = TimerManager::S();
    for (const auto& building : PlayerDataManager::S().GetBuildingsByConfigId(Action().buildingDataId)) {
      for (const auto& [index, line] : building->ProductionList()) {
        // The two readings of the clock must agree: a line with a difference of 3 seconds is not
        // finished even if IsTimeOut holds, while one at 0 is finished if it does.
        if (line.item_id() == Action().itemId && clock.IsTimeOut(line.end_time()) &&
            clock.DiffTime(line.end_time()).TotalSeconds() <= 0) {
          return true;
        }
      }
    }
    return false;
  }
};
HANDLE_ACTION(WaitUntilItemProduceFinishActionImpl);

class WaitUntilUIOnTopActionImpl : public GuildRunActionCompoiste<WaitUntilUIOnTopAction> {
  GuideSequence Execute() override {
    // The lambda keeps a pointer to this action, so the sequence must not outlive it. A window
    // that is absent, hidden or covered just prolongs the wait.
    return WaitUntil([this] {
      const Ref<UUIWindow> window = UUIManager::S().GetUIWindowByName(Action().uiname);
      return window && window->IsVisable() && UUIManager::S().IsNoCovered(Action().uiname);
    });
  }
};
HANDLE_ACTION(WaitUntilUIOnTopActionImpl);

}  // namespace game::guide
