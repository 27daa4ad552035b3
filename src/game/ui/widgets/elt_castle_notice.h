#pragma once

#include "engine/tween/tween.h"
#include "game/ui/ext/nodes.h"

namespace game {

// One line of text at the lower left of the main screen, which rises a step each time it is shown and then fades.
// A line that is shown again while it is on screen rises once more, faster each time; its fade keeps the timing of its
// first showing.
class EltCastleNotice : public Component {
 public:
  void OnStart() override;

  void ShowNotice(const std::string& words);
  void PlayAnim();
  bool IsAnimating() const { return is_animating_; }
  // Takes the line off the screen at once.
  void Withdraw() { Disappear(); }

  Ref<Text> text;
  // Without one the line neither fades in nor out.
  Ref<CanvasGroup> canvasGroup;
  Ref<UiRect> initPos;
  float moveY = 26;
  FIELDS(text, canvasGroup, initPos, moveY)

 private:
  void Reset();
  void Disappear();

  bool is_animating_ = false;
  Tween move_tweener_, fade_tweener_;
  int play_times_ = 0;
};

}  // namespace game
