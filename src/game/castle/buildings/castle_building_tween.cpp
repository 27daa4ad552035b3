/*
 * Plays the two movements of a building's model in the castle: the lift with a squash when it is
 * picked up, and the landing with a bounce, a sound and a callback at the end. Both run as
 * coroutines on the view, whose handles are kept so that a new start can stop the old run. The
 * tweens of a landing are also listed, so that the next landing can kill them first.
 */
#include "game/castle/buildings/castle_building_tween.h"

#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"

namespace game {
namespace {

constexpr float kLiftedHeight = 1.2f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kLandSeconds = 0.5f;

struct ScaleStep {
  Vec3 scale;
  float seconds, delay;
  Ease ease;
};

// Each step starts as the one before it ends: 0 to 0.1 seconds, 0.1 to 0.22, and 0.22 to 0.37. The
// last scale is 1, so the model ends at its own size.
constexpr ScaleStep kSquash[] = {{{1.1f, 0.9f, 1.1f}, 0.1f, 0, Ease::kOutBack},
                                 {{0.9f, 1.1f, 0.9f}, 0.12f, 0.1f, Ease::kOutSine},
                                 {{1, 1, 1}, 0.15f, 0.22f, Ease::kInQuad}};
// The second step starts at 0.12 seconds, before the first ends at 0.15, and the last runs from
// 0.36 to 0.51.
constexpr ScaleStep kBounce[] = {{{1.15f, 0.9f, 1.15f}, 0.15f, 0, Ease::kInOutQuart},
                                 {{0.9f, 1.1f, 0.9f}, 0.22f, 0.12f, Ease::kInOutQuart},
                                 {{1, 1, 1}, 0.15f, 0.36f, Ease::kInOutQuart}};

}  // namespace

void CastleBuildingTween::Squash(Node& model) {
  for (const ScaleStep& step : kSquash)
    TweenScale(model, step.scale, step.seconds).SetEase(step.ease).SetDelay(step.delay);
}

void CastleBuildingTween::StartResetAnim(std::function<void()> resetAnimCallback) {
  reset_callback_ = std::move(resetAnimCallback);
  StopResetAnimCoroutine();
  if (building_view_) reset_anim_coroutine_ = StartCoroutine(*building_view_, Land(building_view_));
}

void CastleBuildingTween::StopResetAnimCoroutine() { std::exchange(reset_anim_coroutine_, {}).Stop(); }

Coroutine CastleBuildingTween::Land(Ref<CastleBuildingView> view) {
  AudioMgr::S().PlaySound(SoundID::S_BUILDING_HIT_GROUND);
  // What an earlier landing left running would pull at the same scale and height as the new
  // tweens.
  view->buildingTweener().KillAllTweeners();
  view->buildingTweener().StopClikAnim();
  co_await NextFrame();

  Node& model = view->Building();
  std::vector<Tween>& tweens = view->buildingTweener().tweeners_;
  for (const ScaleStep& step : kBounce) {
    tweens.push_back(TweenScale(model, step.scale, step.seconds).SetEase(step.ease).SetDelay(step.delay));
  }
  tweens.push_back(TweenLocalPosition(model, Axis::kY, 0, kLandSeconds));
  // The wait of 0.51 seconds covers the drop of 0.5 and the last bounce step, which ends at 0.36 +
  // 0.15.
  co_await Seconds(kLandSeconds + 0.01f);

  // The callback is taken out before it is called, so that one which starts another landing can
  // store its own without losing it.
  if (const auto callback = std::exchange(view->buildingTweener().reset_callback_, nullptr)) callback();
}

void CastleBuildingTween::StartClickAnim() {
  StopClikAnim();
  StopClickAnimCoroutine();
  if (building_view_) click_ani_coroutine_ = StartCoroutine(*building_view_, Lift(building_view_));
}

Coroutine CastleBuildingTween::Lift(Ref<CastleBuildingView> view) {
  Node& model = view->Building();
  Squash(model);
  TweenLocalPosition(model, Axis::kY, kLiftedHeight, kLiftSeconds);
  co_await NextFrame();
}

void CastleBuildingTween::StopClikAnim() {
  click_ani_coroutine_.Stop();
  if (building_view_ && building_view_->inspector) RemoveAnchor(building_view_->inspector->GetNode());
}

void CastleBuildingTween::StopClickAnimCoroutine() { std::exchange(click_ani_coroutine_, {}).Stop(); }

void CastleBuildingTween::KillAllTweeners() {
  for (Tween& tween : tweeners_) tween.Kill();
  tweeners_.clear();
}

void CastleBuildingTween::RemoveAnchor(Node& tr) {
  const Ref<Node> anchor = tr.Find(ANCHOR_POINT);
  if (!anchor) return;
  // The pivot's scale goes back to 1 before the children leave it, since they keep their world
  // transform and would otherwise carry its squash along.
  anchor->SetLocalScale(Vec3(1));
  for (const Ref<Node>& child : anchor->Children()) child->SetParent(&tr, Keep::kWorld);
  anchor->Destroy();
}

}  // namespace game
