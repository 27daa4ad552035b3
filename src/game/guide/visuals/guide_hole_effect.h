#pragma once

#include <any>

#include "engine/canvas/events.h"
#include "game/core/prelude.h"

namespace game::guide {

// A ring that closes in on a control to say "tap here", and is gone when it has played.
class GuideHoleEffect : public Component {
 public:
  static constexpr std::string_view kTemplate = "Guide/CircleHoleEffect";

  // None, with the error logged, without its template.
  static Ref<GuideHoleEffect> Create();
  // On any target; on an interface rectangle, at its centre.
  void StartTween(Node& target);
  // The same, keeping the effect's own scale.
  void StartTweenUIScale(Node& target);
  void DestroySelfAction();

  void OnCreated() override;
  void OnUpdate() override;

  Ref<Node> mHoleImage;
  Ref<Node> TargetGo;
  float StartScale = 5, EndScale = 1, BreathScale = 1.2f, BreathTime = 0.2f, TweenTime = 1;
  FIELDS(StartScale, EndScale, BreathScale, BreathTime, TweenTime)

  // Seconds since the last start; none while it does not play.
  std::optional<float> Played() const { return played_; }

 private:
  void Place(Node& target);

  std::optional<float> played_;
};

// Runs its callback at the first tap on its control, and then goes.
class GuideClickHandler : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;

  std::function<void(std::any)> OnClick;
  std::any userState;
};

}  // namespace game::guide
