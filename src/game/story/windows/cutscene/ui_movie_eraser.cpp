/*
 * Waits for a drag over the image to end, swaps the start effect for the end effect, and after
 * EffectTime resumes the cutscene and hides.
 */
#include "game/story/windows/cutscene/ui_movie_eraser.h"

#include "game/story/cutscene_mgr.h"

namespace game {

REGISTER_WINDOW(UIMovieEraser);

void UIMovieEraser::InitModel() {
  OnMouseDrag(*this, image_, [this](DragState state, PointerEvent&) {
    if (state == DragState::End) OnWiped();
  });
}

void UIMovieEraser::OnWiped() {
  // Later drags must not resume the cutscene again.
  if (wiped_) return;
  wiped_ = true;
  hand_->SetActive(false);
  if (startEffect) {
    startEffect->SetActive(false);
    if (endEffect) endEffect->SetActive(true);
  }
  DelayCall(EffectTime, [this] {
    if (endEffect) endEffect->SetActive(false);
    CutsceneMgr::S().PlayCutscene();
    HideWindow();
  });
}

}  // namespace game
