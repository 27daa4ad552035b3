/*
 * Shows either the skip button or a tap area that reveals it, then has CutsceneMgr carry out the
 * skip. SetRunningTime has to come before the window is shown, because OnShow reads defaultShow.
 */
#include "game/story/windows/cutscene/ui_movie_skip.h"

#include "game/env/audio/audio_mgr.h"
#include "game/story/cutscene_mgr.h"

namespace game {

REGISTER_WINDOW(UIMovieSkip);

void UIMovieSkip::SetRunningTime(float time_from, int32_t show) {
  time = time_from;
  defaultShow = show == 0;
}

void UIMovieSkip::InitModel() {
  SetWord(label_, "Guide_Dialog_36");
  OnClick(image_, [this] { OnTapArea(); });
  OnClick(skip_, [this] { OnSkip(); });
}

void UIMovieSkip::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Reset here, so that a window shown again can skip again.
  bSkip = false;
  skip_->GetNode().SetActive(defaultShow);
  image_->GetNode().SetActive(!defaultShow);
}

void UIMovieSkip::OnTapArea() {
  skip_->GetNode().SetActive(true);
  image_->GetNode().SetActive(false);
}

// Once a showing: the whole cutscene, or the rest of it from `time`.
void UIMovieSkip::OnSkip() {
  // A second tap would ask CutsceneMgr to skip twice.
  if (bSkip) return;
  bSkip = true;
  if (time == 0) {
    CutsceneMgr::S().SkipCutscene();
  } else {
    CutsceneMgr::S().SetRunningTimeEnd(time);
  }
  AudioMgr::S().StopShotAll();
}

}  // namespace game
