/*
 * Gives nodes small timed or event-driven effects: delayed showing, removal, fading, bobbing, a
 * clip's end, fitting to the safe area, and progress over a span. The components are independent
 * of one another; each is driven by its own engine callbacks and keeps its own state. The image
 * pulse is instead a plain object that its owner starts and ends.
 */
#include "game/ui/widgets/behaviours.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kEnableDelay = 0.4f;
constexpr float kFadeRate = 0.9f;
constexpr float kFadeTolerance = 0.01f;
// In radians a frame.
constexpr float kSlowestFloating = 0.01f;
constexpr float kFastestFloating = 0.03f;
constexpr std::string_view kClipEndEvent = "EndEventTest";

}  // namespace

REGISTER_COMPONENT(DelayEnable);
REGISTER_COMPONENT(AutoDestory);
REGISTER_COMPONENT(ATween);
REGISTER_COMPONENT(AnimationFloating);
REGISTER_COMPONENT(AnimEndEventBehaviour);
REGISTER_COMPONENT(SetSafeArea);

void DelayEnable::OnEnabled() {
  ShowObjects(false);
  // A wait left from an earlier enabling would otherwise show the objects before the new delay is
  // up.
  StopCoroutines();
  RunAfter(*this, kEnableDelay, [this] { ShowObjects(true); });
}

void DelayEnable::ShowObjects(bool show) {
  for (const Ref<Node>& object : Objs) ActiveSelfObject(object, show);
}

Ref<AutoDestory> AutoDestory::BeginDestory(AnyNode object, float delay) {
  // The earlier timer goes at once, so that its shorter delay cannot still destroy the node.
  if (const Ref<AutoDestory> earlier = object->Get<AutoDestory>()) earlier->DestroyNow();
  const Ref<AutoDestory> timer = object->Add<AutoDestory>();
  timer->delay = delay;
  return timer;
}

void AutoDestory::OnStart() {
  RunAfter(*this, delay, [this] { GetNode().Destroy(); });
}

Coroutine ATween::Fade() {
  co_await NextFrame();
  for (const Ref<Renderer> renderer = GetNode().Get<Renderer>(); renderer; co_await NextFrame()) {
    const Color color = renderer->OwnMaterial()->MainColor();
    if (std::abs(color.a - t) <= kFadeTolerance) break;
    // Closes a share of the remaining gap, so the fade slows as it nears `t` and needs the
    // tolerance to end. From alpha 1 towards 0, a frame of 0.02 seconds gives 0.982.
    renderer->OwnMaterial()->SetMainColor(color.WithAlpha(color.a + (t - color.a) * Time::Delta() * kFadeRate));
  }
  GetNode().Destroy();
}

void AnimationFloating::OnCreated() { per_radian_ = Global<Random>().Range(kSlowestFloating, kFastestFloating); }

void AnimationFloating::Restart(bool can_move) {
  // Taken only once: a restart in the middle of a bob would otherwise make the displaced position
  // the new rest, and the node would drift.
  if (!rest_) rest_ = Rect().AnchoredPosition();
  Rect().SetAnchoredPosition(*rest_);
  radian_ = 0;
  can_move_ = can_move;
}

void AnimationFloating::OnUpdate() {
  if (!can_move_) return;
  // The pace follows frames, not time: at 0.03 a full bob takes about 209 frames.
  radian_ += per_radian_;
  Rect().SetAnchoredPosition(*rest_ + Vec2(0, std::sin(radian_) * radius));
}

void AnimEndEventBehaviour::OnCreated() {
  AnimationClip& clip = *GetNode().Get<Animator>()->Controller()->Clips().at(0);
  clip.AddEvent({clip.Length(), std::string(kClipEndEvent)});
}

void AnimEndEventBehaviour::OnMessage(std::string_view name, std::string_view) {
  if (name == kClipEndEvent && action) action();
}

void SetSafeArea::OnStart() {
  Screen::Resized().Connect(*this, [this] {
    const Box2 area = UUIManager::GetSafeArea();
    const Vec2 screen = Screen::Size();
    // Anchors are fractions of the screen: an area from y 100 to 1900 on a height of 2000 gives
    // 0.05 and 0.95.
    if (panel) panel->SetAnchors(area.min / screen, area.max / screen);
  });
}

void DurationUpdater::DurationExecute(float duration, std::function<void(float)> callback) {
  duration_ = duration;
  start_time_ = Time::Now();
  callback_ = std::move(callback);
}

void DurationUpdater::OnUpdate() {
  if (!callback_) return;
  const float passed = duration_ > 0 ? Clamp01((Time::Now() - start_time_) / duration_) : 1;
  // The callback runs from a local copy, and the last time the member is emptied first. It may
  // therefore call DurationExecute itself: the function being run stays alive, and the new span is
  // not cleared afterwards.
  const std::function<void(float)> callback = passed < 1 ? callback_ : std::exchange(callback_, nullptr);
  callback(passed);
}

// The material is noted at construction, so build this while the image still has the look that
// UnSetImage is to put back.
SetImageLightAndBigCtrl::SetImageLightAndBigCtrl(Ref<Image> image)
    : image_(image), mat_(image ? image->GetMaterial() : nullptr) {}

void SetImageLightAndBigCtrl::SetImageLightAndBig() { UIUtils::SetImageLightAndBig(image_, seq_, nullptr); }

void SetImageLightAndBigCtrl::UnSetImage() {
  if (seq_) UIUtils::ResetImageLightAndBig(image_, seq_);
  if (image_) image_->SetMaterial(mat_);
}

}  // namespace game
