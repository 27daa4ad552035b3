/*
 * Connects callbacks to buttons, toggles and sliders, with a sound played ahead of the callback.
 * Buttons and toggles then pass through AnimateIfAsked, which hands those with an animation
 * transition to SetButtonAnimator. Sliders take their sound from a drag gesture instead of from
 * their change signal.
 */
#include "game/ui/ext/listeners.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/input/gestures.h"
#include "game/ui/input/hit_areas.h"

namespace game {
namespace {

constexpr float kDefaultHitAreaHeight = 60;

void AnimateIfAsked(Selectable& control) {
  if (control.GetTransition() == Transition::kAnimation) SetButtonAnimator(control);
}

// How much larger than the control its hit area must be, never negative. A 100 by 40 control whose
// tag has no sizes set gives max((-1, 60) - (100, 40), 0) = (0, 20).
Vec2 HitAreaGrowth(const Selectable& control) {
  const auto tag = control.GetNode().Get<ButtonExtendAreaHeightTag>();
  if (!tag) return Vec2(0);
  const float height = tag->ButtonExtendAreaHeight > 0 ? tag->ButtonExtendAreaHeight : kDefaultHitAreaHeight;
  return glm::max(Vec2(tag->ButtonExtendAreaWidth, height) - control.Rect().Size(), Vec2(0));
}

}  // namespace

REGISTER_COMPONENT(ButtonExtendAreaHeightTag);

void AddListener(const Object& owner, Ref<Button> button, UIAction action, std::string_view sound) {
  if (!button) return Debuger::LogError("btn is null");
  // The sound is copied into a string because the view may point to text that is gone by the time
  // of a click.
  button->clicked.Connect(owner, [action = std::move(action), sound = std::string(sound)] {
    AudioMgr::S().PlaySound(sound.empty() ? SoundID::EClick : sound);
    if (action) action();
  });
  AnimateIfAsked(*button);
}

void AddListener(const Object& owner, Ref<Toggle> toggle, UIAction action) {
  // The wrapper is never empty, so the test for an empty action has to be made inside it.
  AddListener(owner, toggle, [action = std::move(action)](bool is_on) {
    if (is_on && action) action();
  });
}

void AddListener(const Object& owner, Ref<Toggle> toggle, std::function<void(bool)> action, bool show_anim,
                 std::string_view sound) {
  toggle->changed.Connect(owner, [action = std::move(action), sound = std::string(sound)](bool is_on) {
    // Switching off is silent, but the action still hears of it.
    if (is_on) AudioMgr::S().PlaySound(sound.empty() ? SoundID::EToggleChangeClick : sound);
    if (action) action(is_on);
  });
  if (show_anim) AnimateIfAsked(*toggle);
}

void AddListener(const Object& owner, Ref<Slider> slider, std::function<void(float)> action) {
  if (action) slider->changed.Connect(owner, std::move(action));
  // The sound waits for the end of the drag, as the value changes many times on the way.
  // Forwarding is off so that a slider inside a list does not scroll the list too.
  OnMouseDrag(owner, slider, [](DragState state, PointerEvent&) {
    if (state == DragState::End) AudioMgr::S().PlaySound(SoundID::S_Slider_Sound);
  })->ForwardsToScrollView = false;
}

void SetButtonAnimator(Selectable& control) {
  Node& node = control.GetNode();
  // A first child with this tag means that the control was set up before, so repeated listeners do
  // not add a second area.
  if (const Ref<Node> first = GetFirstChild(node); first && first->Tag() == kMaskBgTag) return;
  // Done before the area is added, so that the loop cannot switch off the area's own hits.
  for (const Ref<Image>& image : node.GetAllInTree<Image>()) image->SetTakesHits(false);

  const Ref<UiRect> area = AddHitArea(node, std::string(kMaskBgTag));
  area->GetNode().SetTag(std::string(kMaskBgTag));
  area->Stretch();
  // The area is stretched over the control, so this is the extra size beyond it and not the full
  // size.
  area->SetSizeDelta(HitAreaGrowth(control));

  node.GetOrAdd<Animator>()->SetController(
      ResourcesManager::S().Load<AnimatorController>("AnimatorPrefab/ButtonAnimator"));
  control.SetTransition(Transition::kAnimation);
}

}  // namespace game
