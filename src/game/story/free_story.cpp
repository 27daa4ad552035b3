// A free story that the server starts for an adventurer: played as a cutscene with a choice, a dialog or a letter,
// after which the option chosen goes back to the server, which answers with the adventurer's story record.
#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/data/pushes/pushes.h"
#include "game/net/call.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/cutscene/ui_select_story.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/story/windows/ui_requisition.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.5f;
// The values of ExssTypes in the story row. They decide what ExssId refers to: a cutscene row, a
// dialog sequence or a mail row.
enum FreeStoryForm : int32_t { kCutscene = 1, kDialog = 2, kLetter = 3 };

using OptionSender = std::function<void(int32_t option)>;

OptionSender MakeOptionSender(const proto::Task_StartFreeStory& task) {
  // The two ids are copied, because the sender is called long after the task message is gone.
  return [risker_id = task.risker_id(), event_id = task.event_id()](int32_t option) {
    proto::C2S_RemoveRiskerEventID clear;
    clear.set_risker_id(risker_id);
    clear.set_event_id(event_id);
    Call(clear);
    proto::C2S_SelectFreeStory select;
    select.set_risker_id(risker_id);
    select.set_option(option);
    Call(select, kMasked, [](const proto::S2C_SelectFreeStory& reply) {
      // The store takes the new story record only from a successful reply; on another code it
      // stays as it was.
      if (IsOk(reply.code())) PlayerDataManager::S().SetRiskerFreeStory(reply.story());
    });
  };
}

void PlayCutsceneStory(int32_t cutscene_id, OptionSender send) {
  const auto cutscene = FindRow<row::Cutscene>(cutscene_id);
  if (!cutscene) return LogError("Can't Find the Cutscene id: {}", cutscene_id);
  if (UISelectStory::CanShow(*cutscene)) {
    // The choice is registered before the cutscene starts. Choosing sends the option, resumes the
    // cutscene if it is paused and hides the choice window.
    UISelectStory::SelectScene(cutscene, [send](int32_t option) {
      send(option);
      CutsceneMgr::S().PlayCutscene();
      UUIManager::S().TryToHideWindow<UISelectStory>();
    });
    // The end callback is empty because the choice already sends the option; sending here too
    // would answer twice.
    return CutsceneMgr::S().PlayCutscene(cutscene->CutsceneName, {});
  }
  UISelectStory::SelectScene(nullptr, {});
  // Without a choice, option 0 is sent when the cutscene ends, and also when it cannot be loaded,
  // since the callback runs then as well.
  CutsceneMgr::S().PlayCutscene(cutscene->CutsceneName, [send] { send(0); });
}

void PlayDialogStory(int32_t sequence_id, int64_t risker_id, OptionSender send) {
  const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindow<UUIDailog>();
  if (!dialog) return;
  dialog->ShowDailogById(
      sequence_id,
      [send](Ptr<const row::DialogSequence>, int32_t option, const std::any&) { send(std::max(option, 0)); }, {},
      risker_id);
  dialog->ShowAsConfirm();
}

void PlayLetterStory(int32_t mail_id, OptionSender send) {
  const auto mail = FindRow<row::MailData>(mail_id);
  if (!mail) return LogError("Can't Find the MailData id: {}", mail_id);
  const Ref<UIFreeStoreRequisition> letter = UUIManager::S().TryToCreateWindow<UIFreeStoreRequisition>();
  if (!letter) return;
  letter->ShowWindow();
  // A letter offers no options, so its callback reports 0.
  letter->FreeStoryOpenMail(UAppliaction::S().Item(mail->MailContent), [send] { send(0); });
}

// The task is taken by value: the coroutine goes on after DoTask has returned, when a reference to
// the message could no longer be used.
Coroutine StartFreeStory(proto::Task_StartFreeStory task) {
  const OptionSender send = MakeOptionSender(task);
  co_await Seconds(kStartDelay);
  const auto story = FindRow<row::TFreeStory>(task.free_story_config_id());
  // Without a row no form is opened, and so no option goes back to the server.
  if (!story) co_return LogError("TFreeStory is null, error storyID:{}", task.free_story_config_id());
  switch (story->ExssTypes) {
    case kLetter:
      co_return PlayLetterStory(story->ExssId, send);
    case kDialog:
      co_return PlayDialogStory(story->ExssId, task.risker_id(), send);
    case kCutscene:
      co_return PlayCutsceneStory(story->ExssId, send);
    // A form outside the three known ones ends quietly, with nothing shown or sent.
    default:
      co_return;
  }
}

class Handle_Task_StartFreeStory : public TaskHandler<proto::Task_StartFreeStory> {
  void DoTask(const proto::Task_StartFreeStory& task) override { UAppliaction::S().StartWork(StartFreeStory(task)); }
};
SERVER_TASK(Handle_Task_StartFreeStory);

}  // namespace
}  // namespace game
