/*
 * Two components driven by their updates. The first loads a trail when enabled, moves it round a
 * circle or a rectangle each update and may run a callback once; its factories reuse the component
 * already on the object and replace its settings. The second times a burst and then a flight of
 * coins from one start time, and destroys its node at the end.
 */
#include "game/ui/effects/run_effects.h"

#include "engine/scene/component_type.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/core/res/resources_manager.h"

namespace game {

REGISTER_COMPONENT(UIRunEffect);
REGISTER_COMPONENT(EltCollectGoldEff);

Ref<UIRunEffect> UIRunEffect::CreateRectEffect(AnyNode object, float radius, float speed,
                                               std::function<void()> callback, float seconds) {
  const Ref<UIRunEffect> effect = object->GetOrAdd<UIRunEffect>();
  effect->moveType = TypeOfMove::Circle;
  effect->r = radius;
  effect->s = speed;
  effect->callback_ = std::move(callback);
  effect->time_callback_ = seconds;
  return effect;
}

Ref<UIRunEffect> UIRunEffect::CreateRectEffect(AnyNode object, float width, float height, float speed,
                                               std::function<void()> callback, float seconds) {
  const Ref<UIRunEffect> effect = object->GetOrAdd<UIRunEffect>();
  effect->moveType = TypeOfMove::Rect;
  effect->SetRect(width, height);
  effect->s = speed;
  effect->callback_ = std::move(callback);
  effect->time_callback_ = seconds;
  return effect;
}

void UIRunEffect::SetRect(float width, float height) {
  const float w = width / 2, h = height / 2;
  points_ = {Vec2(-w, h), Vec2(w, h), Vec2(w, -h), Vec2(-w, -h)};
  length_ = {width, height, width, height};
  c_angle_ = 0;
}

// Walks the sides clockwise until one holds the distance. On a border of 100 by 40, a distance of
// 120 passes the top side and lies 20 of 40 down the right one, at (50, 0).
Vec2 UIRunEffect::PointOnBorder(float distance) {
  float before = 0;
  for (size_t side = 0; side < points_.size(); ++side) {
    if (before + length_[side] > distance) {
      return Lerp(points_[side], points_[(side + 1) % points_.size()], (distance - before) / length_[side]);
    }
    before += length_[side];
  }
  // A full lap starts the distance again from zero, at the top left corner.
  c_angle_ = 0;
  return points_[0];
}

void UIRunEffect::OnEnabled() {
  // The trail is switched on a frame later, so that it does not streak from where it was.
  inst_ = ResourcesManager::S().LoadUIEffect(EFFECT_PATH, GetNode(), Vec3(0), kSortingOrder);
  if (!inst_) return;
  inst_r_ = inst_->GetOrAdd<UiRect>();
  inst_->SetLayerOfTree(GetNode().Layer());
  inst_->SetActive(false);
  RunAfterFrames(*this, 1, [this] { ActiveSelfObject(inst_, true); });
}

void UIRunEffect::OnDisabled() {
  if (inst_) inst_->Destroy();
  inst_ = nullptr;
}

void UIRunEffect::OnUpdate() {
  const float dt = Time::Delta();
  if (moveType == TypeOfMove::Circle) {
    // The angle counts down from 360, which makes the run clockwise: at 270 the sine is -1, so the
    // trail is at (r, 0), on the right.
    if (c_angle_ <= 0) c_angle_ = 360;
    c_angle_ -= dt * s;
    const float radians = glm::radians(c_angle_);
    pos = Vec2(-std::sin(radians), std::cos(radians)) * r;
  } else {
    c_angle_ += s * dt;
    pos = PointOnBorder(c_angle_);
  }
  if (inst_r_) inst_r_->SetAnchoredPosition(pos);
  // With seconds left the timer decides. With none, the callback waits until there is no trail.
  if (callback_ && (time_callback_ > 0 || !inst_)) {
    time_callback_ -= dt;
    if (time_callback_ <= 0) {
      // The callback is taken out and the timer cleared before it runs, so it runs once and may
      // set a new callback and time of its own.
      const std::function<void()> run = std::exchange(callback_, nullptr);
      time_callback_ = 0;
      run();
    }
  }
}

void EltCollectGoldEff::StartEffect() {
  start_time_ = Time::Real();
  ActiveSelfObject(ObjEff1, true);
  // The coins leave this node's tree but keep their place in the world, so `OnUpdate` has to
  // destroy them separately.
  if (ObjEff2) ObjEff2->SetParent(GetNode().Parent(), Keep::kWorld);
}

void EltCollectGoldEff::OnUpdate() {
  if (start_time_ <= 0) return;
  const double passed = Time::Real() - start_time_;
  if (!show_effect2_ && passed > WaitToShowNextEffTime && ObjEff2) {
    show_effect2_ = true;
    ObjEff2->SetActive(true);
    if (EndPosObj) TweenPosition(*ObjEff2, EndPosObj->Position(), GoldFlyTime).SetEase(Ease::kOutExpo);
  }
  if (passed <= totoal_time_) return;
  if (ObjEff2) {
    ObjEff2->SetActive(false);
    ObjEff2->Destroy();
  }
  start_time_ = 0;
  GetNode().SetActive(false);
  GetNode().Destroy();
}

}  // namespace game
