/*
 * Shows a finished requisition quest's letter, holds it long enough to be read and sends it along
 * an arc into the main screen's letter button. SetData must come before the show, since a missing
 * quest hides the window at once. Both with and without the flight, the end is FlyoutSubmitMail,
 * which marks the letter done if the requisition quests are finished.
 */
#include "game/story/windows/ui_requisition_notify.h"

#include "engine/tween/node_tweens.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/story/story_manager.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UIRequisitionNotify);

void UIRequisitionNotify::OnShow() {
  UUIAutoGenWindow::OnShow();
  const auto quest = ConfigID < 0 ? nullptr : FindRow<row::QuestBase>(ConfigID);
  if (!quest) {
    HideWindow();
    return;
  }
  SetWord(desc_, quest->Desc);
  StartCoroutine(*this, Fly(Ref(this)));
}

// Pops in, waits to be read, and flies along an arc into the letter button.
Coroutine UIRequisitionNotify::Fly(Ref<UIRequisitionNotify> window) {
  Node& letter = window->letter_->GetNode();
  letter.SetLocalScale(Vec3(0));
  co_await TweenScale(letter, Vec3(1), kPopSeconds).SetEase(Ease::kOutBack);
  co_await Seconds(kReadSeconds);
  if (!window) co_return;
  const Ref<UICastle> castle = UUIManager::S().GetUIWindow<UICastle>();
  const Ref<Node> button = castle ? castle->FindChild<Node>("BtnLetter") : nullptr;
  if (!button) {
    Debuger::LogError("[UICastle Requisition UI is bad]==>the main screen's letter button is not there");
    window->FlyoutSubmitMail();
    co_return;
  }
  const Vec3 from = letter.Position(), to = button->Position();
  // The middle point lies above the halfway point by kArc times the world scale. From y 0 to y 300
  // at scale 1 it is 150 + 120 = 270. The scale is read before the shrinking starts, which would
  // flatten the arc.
  const Vec3 middle = (from + to) * 0.5f + Vec3(0, kArc * letter.WorldScale().y, 0);
  TweenScale(letter, Vec3(0.2f), kFlySeconds);
  co_await TweenPath(letter, {from, middle, to}, kFlySeconds);
  if (window) window->FlyoutSubmitMail();
}

void UIRequisitionNotify::FlyoutSubmitMail() {
  if (StoryManager::S().CheckRequistionListQuestFinish()) {
    if (const auto role = PlayerDataManager::S().RoleInfo()) role->set_application_process(kLetterDone);
  }
  HideWindow();
}

}  // namespace game
