/*
 * Shows short notices in a fixed pool of lines: a new text takes the first idle line at the bottom
 * while those still animating move up a step.
 */
#include "game/castle/main_screen/ui_castle.h"

namespace game {
namespace {

constexpr int kNoticeLines = 6;
constexpr float kNoticeHeight = 28, kNoticeRiseSeconds = 0.3f, kNoticeStaySeconds = 3, kNoticeFadeSeconds = 1;

}  // namespace

void UICastle::ShowNoticeTip(const std::string& text) {
  if (!IsVisable() || text.empty()) return;
  notices_.SetCount(kNoticeLines);
  bool is_shown = false;
  for (NoticeLine& line : notices_) {
    // With all six lines busy, they move up but the new text is dropped.
    if (line.IsAnimating()) {
      line.MoveUp();
    } else if (!std::exchange(is_shown, true)) {
      line.ShowNotice(text);
    }
  }
}

void UICastle::NoticeLine::ShowNotice(const std::string& text) {
  height = 0;
  KillTweens(*Rect());
  Rect()->SetAnchoredPosition(Vec2(0));
  words->SetText(text);
  SetColorAlpha(words, 1);
  fade =
      TweenAlpha(*words, 0, kNoticeFadeSeconds).SetDelay(kNoticeStaySeconds).OnComplete([this] { words->SetText(""); });
}

void UICastle::NoticeLine::MoveUp() {
  // The target comes from the step count: the third push aims at 84.
  TweenAnchoredPosition(*Rect(), Axis::kY, float(++height) * kNoticeHeight, kNoticeRiseSeconds);
}

}  // namespace game
