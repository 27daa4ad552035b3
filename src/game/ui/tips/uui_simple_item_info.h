#pragma once

#include "game/ui/window.h"

namespace game {

// The shared tip that names and describes the item whose icon was tapped.
class UUISimpleItemInfo : public Component {
 public:
  class Builder {
   public:
    Builder& SetItemId(int32_t item_id);
    Builder& SetParent(Ref<Node> parent);
    // Above the tapped control, by an offset in its parent's units.
    Builder& SetPosition(AnyNode tapped, Vec2 offset);
    Ref<UUISimpleItemInfo> Build();
  };

  static void Hide();
};

}  // namespace game
