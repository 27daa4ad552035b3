#include "engine/canvas/focus_frame.h"

#include "engine/base/global.h"
#include "engine/canvas/keyboard_navigation.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(FocusFrame);

void FocusFrame::OnLateUpdate() {
  if (!frame_) return;
  const Ref<Selectable> control = Global<KeyboardNavigation>().Focused(Global<UiEvents>());
  std::optional<Vec2> min, max;
  if (control) {
    const Box2 seen = control->Rect().ScreenBox();
    min = Rect().ScreenToLocal(seen.min);
    max = Rect().ScreenToLocal(seen.max);
  }
  const bool shows = min && max;
  if (frame_->GetNode().IsSelfActive() != shows) frame_->GetNode().SetActive(shows);
  if (!shows) return;
  const Vec2 middle = Rect().LocalBox().Center();
  frame_->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  frame_->SetOffsets(glm::min(*min, *max) - middle - margin_, glm::max(*min, *max) - middle + margin_);
}

}  // namespace engine
