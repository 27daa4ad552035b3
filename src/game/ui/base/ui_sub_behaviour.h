#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// The base of the plain objects that each drive one part of a window: a sub-panel, a filter, a grid.
class UISubBehaviour {
 public:
  explicit UISubBehaviour(Ref<Node> go) : game_object_(go), rect_(go ? go->Get<UiRect>() : nullptr) {}
  UISubBehaviour(const UISubBehaviour&) = delete;
  UISubBehaviour& operator=(const UISubBehaviour&) = delete;
  virtual ~UISubBehaviour() = default;

  const Ref<Node>& gameObject() const { return game_object_; }
  // None when the object has no rectangle.
  const Ref<UiRect>& rectTransform() const { return rect_; }

 private:
  Ref<Node> game_object_;
  Ref<UiRect> rect_;
};

}  // namespace game
