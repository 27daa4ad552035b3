#include "engine/canvas/focus_frame.h"

#include "engine/base/global.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/keyboard_navigation.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// The control with what is pinned to its edge, such as a badge on its corner, so that the frame goes round that too
// rather than across it.
Box2 SeenBox(Selectable& control) {
  const Box2 own = control.Rect().ScreenBox();
  Box2 seen = own;
  for (const Ref<Graphic>& part : control.GetNode().GetAllInTree<Graphic>(Search::kActive)) {
    const Box2 box = part->Rect().ScreenBox();
    if (!part->IsEnabled() || !box.Overlaps(own)) continue;
    seen = {glm::min(seen.min, box.min), glm::max(seen.max, box.max)};
  }
  return seen;
}

}  // namespace

REGISTER_COMPONENT(FocusFrame);

void FocusFrame::OnLateUpdate() {
  if (!frame_) return;
  const Ref<Selectable> control = Global<KeyboardNavigation>().Focused(Global<UiEvents>());
  std::optional<Vec2> min, max;
  if (control) {
    const Box2 seen = SeenBox(*control);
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
