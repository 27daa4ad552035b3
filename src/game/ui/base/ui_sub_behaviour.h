#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// The base of the plain objects that each drive one part of a window: a sub-panel, a filter, a grid.
class UISubBehaviour {
 public:
  explicit UISubBehaviour(Ref<Node> go) : game_object_(std::move(go)) {}
  UISubBehaviour(const UISubBehaviour&) = delete;
  UISubBehaviour& operator=(const UISubBehaviour&) = delete;
  virtual ~UISubBehaviour() = default;

  const Ref<Node>& gameObject() const { return game_object_; }

 private:
  Ref<Node> game_object_;
};

}  // namespace game
