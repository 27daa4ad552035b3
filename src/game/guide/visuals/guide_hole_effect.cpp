/*
 * Plays a ring that closes in on a control, and offers a click callback that fires once. OnCreated
 * finds the ring image, a StartTween method attaches the effect to its target and starts the
 * clock, and OnUpdate scales the image until the time is up and the node is destroyed. The clock
 * is played_, which is empty while nothing plays.
 */
#include "game/guide/visuals/guide_hole_effect.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/core/res/resources_manager.h"

namespace game::guide {

REGISTER_COMPONENT(GuideHoleEffect);
REGISTER_COMPONENT(GuideClickHandler);

Ref<GuideHoleEffect> GuideHoleEffect::Create() {
  const Shared<Template> source = ResourcesManager::S().Load<Template>(kTemplate);
  if (!source) return nullptr;
  const Ref<Node> effect = source->Instantiate();
  return effect->GetOrAdd<GuideHoleEffect>();
}

void GuideHoleEffect::OnCreated() {
  if (const Ref<Node> canvas = GetNode().Find("CircleHoleEffectCanvas")) {
    if (const Ref<UiRect> rect = canvas->Get<UiRect>()) {
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    canvas->SetLocalPosition(Vec3(0));
  }
  mHoleImage = GetNode().Find("CircleHoleEffectCanvas/CircleHoleEffectImage/CircleHoleMask/HoleImage");
}

void GuideHoleEffect::Place(Node& target) {
  GetNode().SetParent(Ref(&target), Keep::kWorld);
  Vec2 offset{0};
  // Moves from the target's pivot to its middle: a pivot of (0, 0) and a size of 100 by 40 give
  // (50, 20).
  if (const Ref<UiRect> rect = target.Get<UiRect>()) offset = (Vec2(0.5f) - rect->Pivot()) * rect->Size();
  GetNode().SetLocalPosition({offset, -500});
  GetNode().SetLocalRotation(Quat{});
  played_ = 0;
  // Run at once, so that the ring already has StartScale before the next regular update.
  OnUpdate();
}

void GuideHoleEffect::StartTween(Node& target) {
  Place(target);
  // Set after Place, because keeping the world transform while changing parents can alter the
  // local scale. StartTweenUIScale leaves that altered scale as it is.
  GetNode().SetLocalScale(Vec3(1));
}

void GuideHoleEffect::StartTweenUIScale(Node& target) {
  TargetGo = Ref(&target);
  Place(target);
}

void GuideHoleEffect::DestroySelfAction() { GetNode().Destroy(); }

// The ring shrinks from wide to the control, swells once and settles, and then the effect goes.
void GuideHoleEffect::OnUpdate() {
  // Tests whether a clock exists, not whether it is zero, so a tween that has just started does
  // play.
  if (!played_ || !mHoleImage) return;
  const float t = *played_;
  float scale = EndScale;
  if (t < TweenTime) {
    const float k = t / TweenTime;
    // Fast at first and slower towards the end: at half the time, 1 - 0.5 * 0.5 puts the ring 0.75
    // of the way.
    scale = Lerp(StartScale, EndScale, 1 - (1 - k) * (1 - k));
  } else if (t < TweenTime + 2 * BreathTime) {
    const float k = (t - TweenTime) / BreathTime;
    // Here k runs from 0 to 2, so 1.5 is halfway back from BreathScale to EndScale.
    scale = k < 1 ? Lerp(EndScale, BreathScale, k) : Lerp(BreathScale, EndScale, k - 1);
  } else {
    played_.reset();
    DestroySelfAction();
    return;
  }
  mHoleImage->SetLocalScale(Vec3(scale, scale, 1));
  *played_ += Time::Delta();
}

void GuideClickHandler::OnPointerClick(PointerEvent&) {
  // OnClick is emptied before the call, so a click raised from inside the callback does not run it
  // again.
  if (const auto callback = std::exchange(OnClick, nullptr)) callback(userState);
  Destroy();
}

}  // namespace game::guide
