// The checks of the player's progress and belongings, of the open features and of roaming.
#include "engine/scene/time.h"
#include "game/config/rules/system_open_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/actions/check_sequences.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/player_checks.h"
#include "game/social/roam/cruise_mgr.h"

namespace game::guide {
namespace {

// Compares the player's stored progress, belongings, open features and roaming with the values in
// the script's action. Most checks are plain functions that work out a bool when Execute is called
// and hand it to Decide, which yields it as a single Success or Failure; their exceptions
// therefore leave Execute itself and not a later step. The checks that can wait read the managers
// afresh at each step and yield Running in between.
GuideSequence Decide(bool holds) { co_yield holds ? GuideRunState::Success : GuideRunState::Failure; }

}  // namespace

class CheckCityLevelActionImpl : public GuildRunActionCompoiste<CheckCityLevelAction> {
  using EFunc = CheckCityLevelAction::EFunc;

 public:
  // Reads as "left func right", with the player's level on the left: level 5 against cityLevel 5
  // passes GreaterEqual, LessEqual and Equal, and fails Greater and Less. A func outside the
  // enumeration falls through the switch and gives false.
  static bool MFunc(int32_t left, int32_t right, EFunc func) {
    switch (func) {
      case EFunc::Greater:
        return left > right;
      case EFunc::Less:
        return left < right;
      case EFunc::GreaterEqual:
        return left >= right;
      case EFunc::LessEqual:
        return left <= right;
      case EFunc::Equal:
        return left == right;
    }
    return false;
  }

 private:
  GuideSequence Execute() override {
    return Decide(MFunc(PlayerDataManager::S().RoleLevel(), Action().cityLevel, Action().eFunc));
  }
};
HANDLE_ACTION(CheckCityLevelActionImpl);

class CheckRoomEnoughActionImpl : public GuildRunActionCompoiste<CheckRoomEnoughAction> {
  GuideSequence Execute() override {
    const PlayerDataManager& store = PlayerDataManager::S();
    const Shared<proto::Role> role = store.RoleInfo();
    // The race that picks the room count comes from the role, so without a role there is no number
    // to compare with.
    if (!role) throw std::runtime_error("No role to count the rooms of");
    const auto race = static_cast<proto::RaceType>(role->race());
    // Strictly less, so that one more adventurer still fits: 4 adventurers with 5 rooms pass, 5
    // with 5 do not. std::ssize gives a signed count, which keeps the comparison free of a signed
    // and unsigned mix.
    return Decide(std::ssize(store.PlayerRiskersInfo()) < store.GetRoomCountByRace(race));
  }
};
HANDLE_ACTION(CheckRoomEnoughActionImpl);

class CheckStorageHasItemActionImpl : public GuildRunActionCompoiste<CheckStorageHasItemAction> {
  GuideSequence Execute() override {
    // Strictly more than itemNum: with itemNum 3, holding 3 fails and holding 4 passes.
    const auto holds = [this] { return PlayerDataManager::S().GetItemNumByType(Action().itemId) > Action().itemNum; };
    // Execute has no co_yield of its own, so it is a plain function that picks one of two
    // sequences. The condition is asked here, once, when no waiting is wanted.
    if (!Action().isWait) return Decide(holds());
    return Wait(holds);
  }

  // Takes the condition by value, because a coroutine keeps its parameters in its frame: the
  // lambda in Execute is gone by the time the steps run. The copy still holds the pointer to the
  // action, which has to outlive the sequence.
  static GuideSequence Wait(std::function<bool()> holds) {
    while (!holds()) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckStorageHasItemActionImpl);

class CheckHaveRiskerActionImpl : public GuildRunActionCompoiste<CheckHaveRiskerAction> {
  GuideSequence Execute() override {
    const auto& riskers = PlayerDataManager::S().PlayerRiskersInfo();
    // The entries are pairs of a key and an adventurer, hence entry.second. The match is on
    // config_id, the kind of adventurer, so one of that kind is enough.
    return Decide(std::ranges::any_of(
        riskers, [this](const auto& entry) { return entry.second->Info().config_id() == Action().configId; }));
  }
};
HANDLE_ACTION(CheckHaveRiskerActionImpl);

class CheckRiskerFreeActionImpl : public GuildRunActionCompoiste<CheckRiskerFreeAction> {
  GuideSequence Execute() override {
    const RiskerList idle = PlayerDataManager::S().GetIdleRiskers();
    const auto job = static_cast<proto::RiskerJobType>(Action().riskerJobType);
    const auto count =
        std::ranges::count_if(idle, [&](const auto& risker) { return risker->Info().risker_job() == job; });
    // The test for an empty list matters when freeCount is 0: with nobody idle the check fails,
    // while one idle adventurer of another job gives a count of 0 and passes.
    return Decide(!idle.empty() && count >= Action().freeCount);
  }
};
HANDLE_ACTION(CheckRiskerFreeActionImpl);

class CheckLeaderWoreEquipActionImpl : public GuildRunActionCompoiste<CheckLeaderWoreEquipAction> {
  GuideSequence Execute() override {
    const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
    // Without a lead the first operand is false and the equipment is not touched, so the answer is
    // Failure and not an exception.
    return Decide(lead && std::ranges::any_of(lead->EquipInfos(), [this](const proto::EquipmentInfo& piece) {
                    return piece.config_id() == Action().equipId;
                  }));
  }
};
HANDLE_ACTION(CheckLeaderWoreEquipActionImpl);

class CheckPlayerIsManImpl : public GuildRunActionCompoiste<CheckPlayerIsMan> {
  GuideSequence Execute() override {
    const Shared<RiskerInfoData>& lead = PlayerDataManager::S().PlayerLeaderInfo;
    if (!lead) throw std::runtime_error("No lead adventurer to tell the sex of");
    // Compares two truths, so the check serves both questions: a lead who is not ST_Male passes
    // when IsMan is false.
    return Decide((lead->Info().risker_sex() == proto::ST_Male) == Action().IsMan);
  }
};
HANDLE_ACTION(CheckPlayerIsManImpl);

// Waits a while for the harp to open, and tells the script whether it did.
class CheckHarpIsOpenActionImpl : public GuildRunActionCompoiste<CheckHarpIsOpenAction> {
  static constexpr std::string_view kHarp = "RecruitAdv";

  GuideSequence Execute() override {
    // A local countdown, so each run of the sequence gets the full time again.
    float remaining = Action().timeInSeconds;
    while (true) {
      const bool open = SystemOpenManager::S().IsSystemOpenByName(kHarp, false);
      // The feature is asked about before the time runs out on the same pass, so an opening on the
      // last pass still counts. With 1 second and a Delta of 0.25, five passes yield Running and
      // the sixth, at -0.25, decides. A time of 0 still yields Running once.
      if (open || remaining < 0) {
        // Fired for both outcomes, and before the final state is yielded.
        UAppliaction::S().Runner().FireEvent(TGuideEventType::FindHarpResult, {open});
        co_yield open ? GuideRunState::Success : GuideRunState::Failure;
        co_return;
      }
      remaining -= engine::Time::Delta();
      co_yield GuideRunState::Running;
    }
  }
};
HANDLE_ACTION(CheckHarpIsOpenActionImpl);

class CheckIsSystemOpenActionImpl : public GuildRunActionCompoiste<CheckIsSystemOpenAction> {
  GuideSequence Execute() override { return Decide(SystemOpenManager::S().IsSystemOpenByID(Action().systemOpenId)); }
};
HANDLE_ACTION(CheckIsSystemOpenActionImpl);

// Presents the next newly opened feature, if one waits.
class CheckSystemOpenActionImpl : public GuildRunActionCompoiste<CheckSystemOpenAction> {
  GuideSequence Execute() override { return Decide(SystemOpenManager::S().CheckSystemOpen()); }
};
HANDLE_ACTION(CheckSystemOpenActionImpl);

class CheckInVistActionImpl : public GuildRunActionCompoiste<CheckInVistAction> {
  GuideSequence Execute() override { return Decide(CruiseMgr::S().InVisiting()); }
};
HANDLE_ACTION(CheckInVistActionImpl);

class CheckIsCruiseActionImpl : public GuildRunActionCompoiste<CheckIsCruiseAction> {
  GuideSequence Execute() override {
    // Compares with InCruse, so the script can ask for roaming as well as for its absence.
    return HoldsAtOnceOrLater([this] { return CruiseMgr::S().InCruise() == Action().InCruse; }, Action().bWait);
  }
};
HANDLE_ACTION(CheckIsCruiseActionImpl);

class CheckMoveJoystickActionImpl : public GuildRunActionCompoiste<CheckMoveJoystickAction> {
  GuideSequence Execute() override {
    // The joystick is first read on the step after this one, whether or not the check waits.
    co_yield GuideRunState::Running;
    while (UAppliaction::S().MoveJoystick == UAppliaction::kJoystickReleased) {
      // Without bWait a released joystick fails on the first reading; with it, the loop runs until
      // the stick leaves the released value.
      if (!Action().bWait) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CheckMoveJoystickActionImpl);

}  // namespace game::guide
