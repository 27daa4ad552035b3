/*
 * Shows a cutscene's question with its answers and passes the chosen index to a callback.
 * SelectScene has to store the cutscene and callback before the window is shown, since OnShow and
 * Choose read them from the shared Selection. Choose does not close the window; that is left to
 * the callback.
 */
#include "game/story/windows/cutscene/ui_select_story.h"

#include "engine/base/global.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/story/cutscene_mgr.h"

namespace game {

UISelectStory::Selection& UISelectStory::Current() { return engine::Global<Selection>(); }

void UISelectStory::SelectScene(Ptr<const row::Cutscene> cutscene, OptionCallback callback) {
  Current() = {std::move(cutscene), std::move(callback)};
}

bool UISelectStory::CanShow(const row::Cutscene& cutscene) {
  const bool has_answer =
      std::ranges::any_of(cutscene.OptionDesc, [](const std::string& text) { return !text.empty(); });
  return has_answer || !cutscene.ShortDesc.empty();
}

void UISelectStory::InitModel() {
  for (int i = 0; i < kMostOptions; ++i) OnClick(buttons_[i], [this, i] { Choose(i); });
}

void UISelectStory::OnShow() {
  UUIAutoGenWindow::OnShow();
  const Selection& selection = Current();
  if (!selection.cutscene) {
    ActiveSelfObject(panel_, false);
    // With no cutscene selected the panel stays hidden and the window closes itself after
    // kCloseDelay.
    StartCoroutine(*this, CloseSoon(Ref(this)));
    return;
  }
  ActiveSelfObject(panel_, true);
  CutsceneMgr::S().PauseCutscene();
  const auto& options = selection.cutscene->OptionDesc;
  const auto first_empty = std::ranges::find_if(options, [](const std::string& text) { return text.empty(); });
  // The answers end at the first empty text: {"Yes", "", "No"} shows one button. Texts beyond
  // kMostOptions are left out.
  const int count = std::min<int>(kMostOptions, static_cast<int>(first_empty - options.begin()));
  for (int i = 0; i < kMostOptions; ++i) {
    ActiveSelfObject(buttons_[i], i < count);
    if (i < count) SetWord(labels_[i], options[i]);
  }
  SetWord(question_, selection.cutscene->ShortDesc);
  // With nothing to choose, the story goes on as if the first answer were given.
  if (count == 0) Choose(0);
}

Coroutine UISelectStory::CloseSoon(Ref<UISelectStory> window) {
  co_await Seconds(kCloseDelay);
  if (window) window->HideWindow();
}

void UISelectStory::Choose(int32_t option) {
  // The callback is copied first, because it may call SelectScene and so replace the stored one
  // while it runs.
  if (const OptionCallback callback = Current().callback) callback(option);
}

REGISTER_WINDOW(UISelectStory);

}  // namespace game
