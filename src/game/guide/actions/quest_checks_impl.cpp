// The checks of the player's quests, battle commissions and tutorial records.
#include "engine/scene/time.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/quest_checks.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"

namespace game::guide {
namespace {

// How long a quest may take to reach the store before the check gives up on it.
constexpr float kQuestArrivalSeconds = 2;

// Judges quests, battle commissions and tutorial records by their stored status and yields the
// verdict to the script. Quest and BattleCommission do the lookups, and their result is tested for
// null before use, since the player may not have the entry. Several checks yield Running once
// before they read anything, so their answer comes no earlier than the second step. Where a check
// waits, it reads the status again at each step.
Shared<StoryData> Quest(int32_t quest_id) { return StoryManager::S().GetStoryDataByConfigId(quest_id); }

// Fixes the type to battle commissions, so that the commission checks need only the config id from
// the script.
Shared<CommissionInfoData> BattleCommission(int32_t config_id) {
  return CommissionManager::S().GetCommission(config_id, proto::CT_Battle_Commission);
}

}  // namespace

class CheckQuestCompleteActionImpl : public GuildRunActionCompoiste<CheckQuestCompleteAction> {
  // Takes the time when the step starts, before Execute looks for the quest, so that its wait is
  // measured from here.
  void Start() override {
    GuideRunAction::Start();
    time = engine::Time::SinceSceneLoad();
  }

  GuideSequence Execute() override {
    // A quest that is already stored skips the loop, and with it the time limit. Otherwise, with a
    // start at 10.0 seconds, a look at 11.9 goes on waiting and one at 12.1 gives up.
    Shared<StoryData> quest = Quest(Action().questId);
    while (!quest) {
      quest = Quest(Action().questId);
      if (engine::Time::SinceSceneLoad() - time > kQuestArrivalSeconds) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    // A quest that is already QST_SUCCESS when the check first sees it fails. One that reaches
    // that status during the wait below ends the loop and succeeds, so the order of these two
    // tests matters.
    if (quest->Info().status() == proto::QST_SUCCESS) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (quest->Info().status() == proto::QST_Doing && !quest->CheckFinishState()) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }

  // Scene time in seconds, set by Start and read by Execute.
  float time = 0;
};
HANDLE_ACTION(CheckQuestCompleteActionImpl);

class CheckQuestExistCanNotCompleteActionImpl : public GuildRunActionCompoiste<CheckQuestExistCanNotCompleteAction> {
  GuideSequence Execute() override {
    // Looks the quest up on each call, so one that arrives later is noticed. A missing quest and
    // one that can be finished both give false.
    const auto holds = [this] {
      const Shared<StoryData> quest = Quest(Action().questId);
      return quest && !quest->CheckFinishState();
    };
    co_yield GuideRunState::Running;
    // Even without wait the condition gets a second chance one step later: Running, test, Running,
    // test, and only then Failure. With wait the tests go on until one holds.
    if (!holds()) {
      co_yield GuideRunState::Running;
      while (!holds()) {
        if (!Action().wait) {
          co_yield GuideRunState::Failure;
          co_return;
        }
        co_yield GuideRunState::Running;
      }
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckQuestExistCanNotCompleteActionImpl);

class CheckQuestFinishedActionImpl : public GuildRunActionCompoiste<CheckQuestFinishedAction> {
  GuideSequence Execute() override {
    co_yield GuideRunState::Running;
    const Shared<StoryData> quest = Quest(Action().questId);
    co_yield quest && quest->CheckFinishState() ? GuideRunState::Success : GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckQuestFinishedActionImpl);

class CheckCommissionCompleteActionImpl : public GuildRunActionCompoiste<CheckCommissionCompleteAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    while (true) {
      // Looked up on every pass. A commission that is not there ends the check with Failure even
      // when bLast is set, so the wait is for a change of status and not for the commission to
      // arrive.
      const Shared<CommissionInfoData> commission = BattleCommission(act.commissionId);
      if (!commission) break;
      const proto::CommissionStatusType status = commission->Info().status();
      // CST_None in the action stands for no particular status: an ended commission whose reward
      // is still outstanding then passes, whether it succeeded or failed. Any other value has to
      // match exactly.
      const bool holds = act.Status != proto::CST_None ? status == act.Status
                                                       : commission->SuccessNotReward() || commission->FailNotReward();
      if (holds) {
        co_yield GuideRunState::Success;
        co_return;
      }
      co_yield GuideRunState::Running;
      // Without bLast there is one test, then Running, then Failure on the next step; a status
      // that changes in between is not looked at.
      if (!act.bLast) break;
    }
    co_yield GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckCommissionCompleteActionImpl);

class CheckCommissionStateActionImpl : public GuildRunActionCompoiste<CheckCommissionStateAction> {
  using ECommissionState = CheckCommissionStateAction::ECommissionState;

 public:
  // A commission the player does not have counts as not got.
  static bool CheckCommissioninfoState(const Shared<CommissionInfoData>& commission, ECommissionState state) {
    const auto value = static_cast<int>(state);
    // Turns away a number outside the known states before it is compared, since the comparison
    // below works on bare integers.
    if (value < static_cast<int>(ECommissionState::ENoGet) || value > static_cast<int>(ECommissionState::EFail)) {
      return false;
    }
    // A missing commission takes the status CST_None, so the same comparison serves it. Because
    // the match is by number, a value added to or moved in either enumeration shifts the pairs
    // without a compile error.
    const proto::CommissionStatusType status = commission ? commission->Info().status() : proto::CST_None;
    // The states stand in the order of the statuses.
    return static_cast<int>(status) == value;
  }

 private:
  GuideSequence Execute() override {
    co_yield GuideRunState::Running;
    co_yield CheckCommissioninfoState(BattleCommission(Action().commissionId), Action().eCommissionState)
        ? GuideRunState::Success
        : GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckCommissionStateActionImpl);

class CheckGuideFinishActionImpl : public GuildRunActionCompoiste<CheckGuideFinishAction> {
  GuideSequence Execute() override {
    // The record is read on the following step, not on this one.
    co_yield GuideRunState::Running;
    co_yield UAppliaction::S().Runner().IsCompleteRecord(Action().recordId) ? GuideRunState::Success
                                                                            : GuideRunState::Failure;
  }
};
HANDLE_ACTION(CheckGuideFinishActionImpl);

// The map of applications has no reward that the tutorial could point at.
class CheckApplicationMapRewardNotReceivedActionImpl
    : public GuildRunActionCompoiste<CheckApplicationMapRewardNotReceivedAction> {
  GuideSequence Execute() override { co_yield GuideRunState::Failure; }
};
HANDLE_ACTION(CheckApplicationMapRewardNotReceivedActionImpl);

}  // namespace game::guide
