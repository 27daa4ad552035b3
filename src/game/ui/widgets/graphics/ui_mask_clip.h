// Clipping for what the interface mask cannot clip: portraits, models and effects in scrolling lists, whose shaders
// clip against a rectangle of the screen given as "_Rect".
#pragma once

#include <vector>

#include "game/ui/ext/nodes.h"

namespace game {

// Marks a viewport; the clips inside it compute again when it scrolls.
class UIMaskClipParent : public UiComponent {
 public:
  void OnStart() override;

  Signal<> UpdateClipCallback;
};

// Gives every renderer at and below its node the rectangle of the screen where its own rectangle and those of all
// the viewports around it meet: x min, y min, x max, y max, in pixels.
class UIMaskClip : public UiComponent {
 public:
  // Also empty, with the least above the greatest, when the row has left its viewport.
  Vec4 GetClipRect();
  void RefreshMaskClip();
  void SetDirty() { dirty = true; }

  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void OnResized() override { dirty = true; }
  void OnDestroyed() override { destoryed = true; }

  Vec4 ClipVector{0};
  bool dirty = false;
  bool destoryed = false;

 private:
  std::vector<Ref<UiRect>> parents_;
  bool has_parents_ = false;
  Ref<UIMaskClipParent> subscribed_;
};

}  // namespace game
