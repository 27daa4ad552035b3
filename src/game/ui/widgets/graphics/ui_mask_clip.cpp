/*
 * Computes a screen rectangle for each clip by cutting its own box with those of the viewports
 * around it, and hands it to the materials of the active renderers in its tree. A scroll makes the
 * viewport emit a signal. The clip only marks itself dirty then and does the work once in its
 * update, however many scrolls and resizes came before.
 */
#include "game/ui/widgets/graphics/ui_mask_clip.h"

#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(UIMaskClipParent);
REGISTER_COMPONENT(UIMaskClip);

void UIMaskClipParent::OnStart() {
  if (const Ref<ScrollView> view = GetNode().Get<ScrollView>()) {
    view->scrolled.Connect(*this, [this](Vec2) {
      if (UpdateClipCallback.HasListeners()) UpdateClipCallback.Emit();
    });
  }
}

Vec4 UIMaskClip::GetClipRect() {
  const Box2 own = Rect().ScreenBox();
  Vec2 min = own.min, max = own.max;
  // The viewports are looked up on the first call and then kept, while their boxes are read anew
  // each time.
  if (!has_parents_) {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
      const Ref<UIMaskClipParent> parent = node->Get<UIMaskClipParent>();
      if (parent && parent->IsEnabled() && node->IsActive()) parents_.push_back(parent->Rect());
    }
    has_parents_ = true;
  }
  for (const Ref<UiRect>& parent : parents_) {
    if (!parent) continue;
    const Box2 box = parent->ScreenBox();
    // An own x range of 0 to 100 in a viewport of 50 to 200 leaves 50 to 100.
    min = glm::max(min, box.min);
    max = glm::min(max, box.max);
  }
  return {min, max};
}

void UIMaskClip::RefreshMaskClip() {
  ClipVector = GetClipRect();
  for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>(Search::kActive)) {
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
      if (material) material->SetVector(kClipRect, ClipVector);
    }
  }
}

void UIMaskClip::OnStart() {
  SetDirty();
  RefreshMaskClip();
}

void UIMaskClip::OnEnabled() {
  UiComponent::OnEnabled();
  for (Ref<Node> node = GetNode(); node && !subscribed_; node = node->Parent()) {
    const Ref<UIMaskClipParent> parent = node->Get<UIMaskClipParent>();
    if (parent && parent->IsEnabled()) subscribed_ = parent;
  }
  if (subscribed_) subscribed_->UpdateClipCallback.Connect(*this, [this] { SetDirty(); });
  RefreshMaskClip();
}

void UIMaskClip::OnDisabled() {
  UiComponent::OnDisabled();
  if (subscribed_) subscribed_->UpdateClipCallback.Disconnect(*this);
  subscribed_ = nullptr;
}

void UIMaskClip::OnUpdate() {
  if (GetNode().HasMoved()) dirty = true;
  if (!dirty) return;
  RefreshMaskClip();
  GetNode().ClearMoved();
  dirty = false;
}

}  // namespace game
