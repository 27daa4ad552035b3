/*
 * Runs the time line items that open, hide and fade interface windows during a cutscene. Each
 * Trigger returns at once unless PlayedByPlay() holds, and then opens or hides nothing. ShowWindow
 * makes its window in Create, chooses the manner of showing it in Show and keeps it so that Stop
 * can hide it. A dialog opened this way resumes the cutscene through CutsceneMgr when it ends.
 */
#include "game/story/cutscene/cutscene_window_items.h"

#include <stdexcept>

#include "engine/canvas/graphics/image.h"
#include "engine/scene/component_type.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/core/app/u_appliaction.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/cutscene/ui_movie_dialoge.h"
#include "game/story/windows/cutscene/ui_movie_skip.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(ShowWindow);
REGISTER_COMPONENT(HideWindow);
REGISTER_COMPONENT(HideAllWindowExceptSpecial);
REGISTER_COMPONENT(ShowUICastle);
REGISTER_COMPONENT(EndCutsceneBlack);

namespace {

// The window class of each name below `ALL`.
std::string_view ClassOf(WindowName name) {
  // The class may differ from the enumerator: UIStorySelect gives UISelectStory, and
  // UiMovieDialogeCommon gives UUIDailog. `ALL` has no class and gives an empty name.
  switch (name) {
    case WindowName::UIRiskerTalkTip:
      return "UIRiskerTalkTip";
    case WindowName::UIStorySelect:
      return "UISelectStory";
    case WindowName::UIMovieOnTouch:
      return "UIMovieOnTouch";
    case WindowName::UIMovieSkip:
      return "UIMovieSkip";
    case WindowName::UIMovieDialogeFixed:
      return "UIMovieDialoge";
    case WindowName::UiMovieDialogeCommon:
      return "UUIDailog";
    case WindowName::UiBlackSide:
      return "UIBlackSide";
    case WindowName::UICastle:
      return "UICastle";
    case WindowName::UIPlayerInfo:
      return "UIPlayerInfo";
    case WindowName::ALL:
      break;
  }
  return {};
}

}  // namespace

void ShowWindow::Trigger() {
  if (!PlayedByPlay()) return;
  ui_ = Create();
  if (ui_) Show(*ui_);
}

Ref<UUIWindow> ShowWindow::Create() {
  UUIManager& windows = UUIManager::S();
  switch (WinName) {
    case WindowName::UIRiskerTalkTip:
    case WindowName::UIStorySelect:
    case WindowName::UIMovieOnTouch:
      return windows.TryToCreateWindowByName(ClassOf(WinName));
    case WindowName::UIMovieSkip: {
      const Ref<UIMovieSkip> skip = windows.TryToCreateWindow<UIMovieSkip>();
      if (skip) skip->SetRunningTime(param, ToInt(param1));
      return skip;
    }
    case WindowName::UIMovieDialogeFixed: {
      const Ref<UIMovieDialoge> speech = windows.TryToCreateWindow<UIMovieDialoge>();
      if (speech) speech->ShowMovieDialoge(ToInt(param));
      return speech;
    }
    case WindowName::UiMovieDialogeCommon: {
      const Ref<UUIDailog> dialog = windows.TryToCreateWindow<UUIDailog>();
      if (dialog) {
        // A second parameter other than 0 lets the cutscene play along with the lines.
        dialog->ShowCutsceneDialogById(
            ToInt(param),
            [item = Ref(this)](Ptr<const row::DialogSequence> sequence, int32_t option, const std::any& state) {
              // The dialog can outlast this item. If the item is gone when the lines end, the
              // cutscene is resumed directly, so that it does not stay paused.
              if (item) return item->OnQuestFinish(sequence, option, state);
              CutsceneMgr::S().PlayCutscene();
            },
            ToInt(param1) != 0);
      }
      return dialog;
    }
    case WindowName::UiBlackSide: {
      // An existing window is used again before a new one is created. It is shown here as a
      // confirm box whatever WinType says, and the empty result keeps it out of ui_, so Stop does
      // not hide it.
      Ref<UUIWindow> black = windows.GetUIWindowByName(ClassOf(WinName));
      if (!black) black = windows.TryToCreateWindowByName(ClassOf(WinName));
      if (black) black->ShowAsConfirm();
      return {};
    }
    // UICastle, UIPlayerInfo and `ALL` open nothing through this item.
    default:
      return {};
  }
}

void ShowWindow::Show(UUIWindow& window) const {
  switch (WinType) {
    case WindowType::Window:
      window.ShowWindow();
      return;
    case WindowType::Navigation:
      window.ShowAsNavigationWindow();
      return;
    case WindowType::Dialog:
      window.ShowAsDialog();
      return;
    case WindowType::ConfirmBox:
      window.ShowAsConfirm();
      return;
    // These two kinds get no show call, but the window is still held in ui_ and hidden by Stop.
    case WindowType::BackGround:
    case WindowType::TopInfo:
      return;
    case WindowType::Notify:
      window.ShowAsNotify();
      return;
  }
  // Reached only by a value without a case above, such as a number from the data that names no
  // kind.
  throw std::out_of_range(fmt::format("ShowWindow: no window kind {0}", static_cast<int>(WinType)));
}

void ShowWindow::OnQuestFinish(Ptr<const row::DialogSequence>, int32_t, const std::any&) {
  // PlayCutscene() without a name acts only on a paused cutscene, so this changes nothing when the
  // time line ran along with the dialog.
  CutsceneMgr::S().PlayCutscene();
}

void ShowWindow::Stop() {
  if (ui_) ui_->HideWindow();
  // Forgetting the window makes a second Stop harmless to a window that someone else has shown
  // since.
  ui_ = nullptr;
}

void HideWindow::Trigger() {
  if (!PlayedByPlay()) return;
  // `ALL` must be handled before ClassOf, whose empty name for it would end the method without
  // hiding anything.
  if (WinName == WindowName::ALL) return UUIManager::S().HideAllWindow();
  const std::string_view name = ClassOf(WinName);
  if (name.empty()) return;
  // The window is only looked up, so one that does not exist is not created just to be hidden.
  if (const Ref<UUIWindow> window = UUIManager::S().GetUIWindowByName(name)) window->HideWindow();
}

void HideAllWindowExceptSpecial::Trigger() {
  if (!PlayedByPlay()) return;
  UUIManager::S().ClearNavigation();
  UUIManager::S().HideAllWindowExceptSpecial();
}

void ShowUICastle::Trigger() {
  if (!PlayedByPlay() || !UAppliaction::Get<CastleGate>()) return;
  if (const Ref<UICastle> castle = UUIManager::S().TryToCreateWindow<UICastle>()) castle->ShowAsNavigationWindow();
}

void EndCutsceneBlack::Trigger() {
  if (!PlayedByPlay()) return;
  const Ref<Image> back = UUIManager::S().BackImage();
  if (!back) return;
  back->GetNode().SetActive(true);
  // Both ends are set anew on each played trigger, over the values from the data: 0 to 255 when
  // Active, 255 to 0 otherwise.
  from = Active ? 0 : kOpaque;
  to = Active ? kOpaque : 0;
}

void EndCutsceneBlack::UpdateTime(float time, float) {
  const Ref<Image> back = UUIManager::S().BackImage();
  if (!back || !back->GetNode().IsActive()) return;
  // A transition time of 0 or less counts as finished at once, which also avoids the division.
  const float progress = transitionTime > 0 ? std::clamp(time / transitionTime, 0.f, 1.f) : 1.f;
  // Fading out from 255 to 0 with a transitionTime of 0.1, a time of 0.05 gives a progress of 0.5
  // and an alpha of 127.5, which becomes 0.5 in the colour.
  const float alpha = from + (to - from) * progress;
  back->SetColor(Color{0, 0, 0, alpha / kOpaque});
  if (back->GetColor().a * kOpaque <= kGoneAlpha) back->GetNode().SetActive(false);
}

}  // namespace game
