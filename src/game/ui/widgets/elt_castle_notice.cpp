/*
 * Shows a line of text that fades in while it rises by a step, then fades out and is hidden. Each
 * showing restarts the fade in and the rise, but joins a fade out that is already pending. When
 * that ends, the line is hidden and its counter cleared, so the next showing begins slowly again.
 */
#include "game/ui/widgets/elt_castle_notice.h"

#include "engine/canvas/ui_tweens.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 0.2f, kFadeOutSeconds = 0.5f, kStaySeconds = 1;
constexpr float kSlowestRise = 0.3f, kFastestRise = 0.1f, kRiseQuickening = 0.1f;

}  // namespace

REGISTER_COMPONENT(EltCastleNotice);

void EltCastleNotice::OnStart() { GetNode().SetActive(false); }

void EltCastleNotice::ShowNotice(const std::string& words) {
  Reset();
  GetNode().SetActive(true);
  if (text) text->SetText(words);
  PlayAnim();
}

void EltCastleNotice::PlayAnim() {
  GetNode().SetActive(true);
  is_animating_ = true;
  // A rise still under way is finished before it is killed, so that the next, relative one does
  // not start from partway.
  move_tweener_.Complete();
  move_tweener_.Kill();
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    TweenAlpha(*canvasGroup, 1, kFadeInSeconds).SetEase(Ease::kOutCubic);
  }
  // Successive showings rise in 0.3, 0.2 and 0.1 seconds, and then stay at 0.1.
  const float seconds = std::clamp(kSlowestRise - kRiseQuickening * float(play_times_), kFastestRise, kSlowestRise);
  move_tweener_ = TweenLocalPosition(GetNode(), Axis::kY, moveY, seconds).Relative().SetEase(Ease::kOutCubic);
  ++play_times_;
  if (canvasGroup && fade_tweener_.IsDone()) {
    fade_tweener_ =
        TweenAlpha(*canvasGroup, 0, kFadeOutSeconds).SetDelay(kStaySeconds).SetEase(Ease::kOutCubic).OnComplete([this] {
          Disappear();
        });  // ends with the line's node
  }
}

void EltCastleNotice::Reset() {
  if (text) text->SetText("");
  if (initPos) GetNode().SetLocalPosition(initPos->GetNode().LocalPosition());
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

void EltCastleNotice::Disappear() {
  GetNode().SetActive(false);
  Reset();
  // Matters when the line is withdrawn early: a fade left pending would hide a later showing too
  // soon.
  fade_tweener_.Kill();
  play_times_ = 0;
  is_animating_ = false;
}

}  // namespace game
