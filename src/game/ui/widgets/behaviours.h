// Small behaviours for templates to carry.
#pragma once

#include "engine/scene/coroutine.h"
#include "engine/tween/tween.h"
#include "game/ui/ext/listeners.h"

namespace game {

// Hides some nodes for a moment each time that it is enabled.
class DelayEnable : public Component {
 public:
  void OnEnabled() override;

  std::vector<Ref<Node>> Objs;
  FIELDS(Objs)

 private:
  void ShowObjects(bool show);
};

// Destroys its node some time after its start.
class AutoDestory : public Component {
 public:
  // The latest call for a node wins.
  static Ref<AutoDestory> BeginDestory(AnyNode object, float delay);
  void OnStart() override;

  float delay = 1;
  FIELDS(delay)
};

// Fades the renderer on its node towards the alpha `t`, and then destroys the node.
class ATween : public Component {
 public:
  void OnStart() override { StartCoroutine(*this, Fade()); }

  float t = 0;
  FIELDS(t)

 private:
  Coroutine Fade();
};

// Bobs up and down, at a pace of its own.
class AnimationFloating : public UiComponent {
 public:
  void StartMove() { Restart(true); }
  void StopMove() { Restart(false); }
  void OnCreated() override;
  void OnUpdate() override;

  float radius = 5;
  FIELDS(radius)

 private:
  void Restart(bool can_move);

  float radian_ = 0;
  float per_radian_ = 0;
  std::optional<Vec2> rest_;
  bool can_move_ = false;
};

// Runs an action when the first clip of the animator on its node reaches its end.
class AnimEndEventBehaviour : public Component {
 public:
  void OnCreated() override;
  void OnMessage(std::string_view name, std::string_view text) override;

  UIAction action;
};

// Fits a panel to the usable part of the screen whenever that changes.
class SetSafeArea : public Component {
 public:
  void OnStart() override;

  Ref<UiRect> panel;
  FIELDS(panel)
};

// Tells, in every frame, how much of a span of game time has passed, from 0 up to 1, and 1 at last.
class DurationUpdater : public Component {
 public:
  // Replaces a span that is under way.
  void DurationExecute(float duration, std::function<void(float)> callback);
  void OnUpdate() override;

 private:
  float duration_ = 0;
  float start_time_ = 0;
  std::function<void(float)> callback_;
};

// Pulses an image for the tutorial, and puts its own look back afterwards.
class SetImageLightAndBigCtrl {
 public:
  explicit SetImageLightAndBigCtrl(Ref<Image> image);

  void SetImageLightAndBig();
  void UnSetImage();

 private:
  Ref<Image> image_;
  Shared<Material> mat_;
  std::optional<Sequence> seq_;
};

// The ranges from which a floating number takes its motion, and the seconds for which it shows and then fades.
struct DisplayNumerInputParam {
  float RandomXInitialSpeedMin = 0, RandomXInitialSpeedMax = 0;
  float RandomYInitialSpeedMin = 0, RandomYInitialSpeedMax = 0;
  float RandomXaccelerationMin = 0, RandomXaccelerationMax = 0;
  float RandomYaccelerationMin = 0, RandomYaccelerationMax = 0;
  float NormalTime = 0, FadeTime = 0;
};

}  // namespace game
