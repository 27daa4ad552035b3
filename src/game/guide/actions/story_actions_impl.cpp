// The dialog, cutscene, sound, timer and progress actions: they play story material, wait, and close records.
#include "engine/scene/time.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/story_actions.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/ui/uui_manager.h"

namespace game::guide {

// Plays a conversation in the dialog window and waits until it has been read.
class ShowDialogActionImpl : public GuildRunActionCompoiste<ShowDialogAction> {
  // The window settles for a few frames before its end counts.
  static constexpr int kSettlingFrames = 3;

  void Stop() override {
    GuideRunAction::Stop();
    if (Dailog) Dailog->HideWindow();
  }

  GuideSequence Execute() override {
    Dailog = UUIManager::S().TryToCreateWindow<UUIDailog>();
    if (!Dailog) throw std::runtime_error("No dialog window for the tutorial");
    completed_ = MakeShared<bool>(false);
    Dailog->ShowDailogById(Action().ConfigID, [done = completed_](auto&&...) { *done = true; }, {}, -1);
    Dailog->ShowAsConfirm(false);
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_yield GuideRunState::Running;
    while (!*completed_) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }

  Ref<UUIDailog> Dailog;
  // Shared with the window's callback, which may come after this action has gone.
  Shared<bool> completed_;
};
HANDLE_ACTION(ShowDialogActionImpl);

class GuideCutsceneActionImpl : public GuildRunActionCompoiste<GuideCutsceneAction> {
  void Stop() override {
    GuideRunAction::Stop();
    if (started_) CutsceneMgr::S().StopCutscene();
  }

  GuideSequence Execute() override {
    started_ = true;
    CutsceneMgr::S().PlayCutscene(Action().CutsceneId, {});
    while (CutsceneMgr::S().InCutscene()) co_yield GuideRunState::Running;
    started_ = false;
    co_yield GuideRunState::Success;
  }

  bool started_ = false;
};
HANDLE_ACTION(GuideCutsceneActionImpl);

class PlaySoundActionImpl : public GuildRunActionCompoiste<PlaySoundAction> {
  GuideSequence Execute() override {
    co_yield GuideRunState::Running;
    using enum PlaySoundAction::SoundID;
    switch (Action().eSoundId) {
      case EGuide_QuestGet:
        AudioMgr::S().PlaySound(SoundID::EGuide_QuestGet);
        break;
      case EGuide_QuestComplete:
        AudioMgr::S().PlaySound(SoundID::EGuide_QuestComplete);
        break;
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(PlaySoundActionImpl);

// Waits in game time; the first frame's time counts.
class SetTimerActionImpl : public GuildRunActionCompoiste<SetTimerAction> {
  void Start() override {
    GuideRunAction::Start();
    _timeSeconds = 0;
  }

  void Stop() override {
    GuideRunAction::Stop();
    _timeSeconds = 0;
  }

  GuideSequence Execute() override {
    _timeSeconds = static_cast<float>(Action().timeInMilliseconds) * 0.001f;
    while (_timeSeconds > 0) {
      _timeSeconds -= engine::Time::Delta();
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  float _timeSeconds = 0;
};
HANDLE_ACTION(SetTimerActionImpl);

// Marks a record complete, and stops the groups of that record, which may be its own.
class CompletedGuildeActionImpl : public GuildRunActionCompoiste<CompletedGuildeAction> {
  GuideSequence Execute() override {
    GuideRuner& runner = UAppliaction::S().Runner();
    const int32_t record = Action().GuideRecordID;
    runner.Completed(record);
    while (!runner.IsCompleteRecord(record)) co_yield GuideRunState::Running;
    // The groups leave at the runner's next tick, so this very one is not freed while it runs.
    runner.StopByRecordId(record);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CompletedGuildeActionImpl);

class FightComissionIsStartActionImpl : public GuildRunActionCompoiste<FightComissionIsStartAction> {
  GuideSequence Execute() override {
    const int32_t config_id = Action().comissionID;
    const auto find = [config_id] {
      return CommissionManager::S().GetCommission(config_id, proto::CT_Battle_Commission);
    };
    const Shared<CommissionInfoData> commission = find();
    if (!commission || !commission->IsCommissionDoing()) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    while (true) {
      const Shared<CommissionInfoData> current = find();
      if (!current) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      if (current->CanCountDown()) break;
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(FightComissionIsStartActionImpl);

class RecruitRiskerActionImpl : public GuildRunActionCompoiste<RecruitRiskerAction> {
  GuideSequence Execute() override {
    co_yield CruiseMgr::S().InVisiting() ? GuideRunState::Success : GuideRunState::Failure;
  }
};
HANDLE_ACTION(RecruitRiskerActionImpl);

}  // namespace game::guide
