#pragma once

namespace game::guide {

// The step of the tutorial that waits for a drag.
class DragGestureActionImpl {
 public:
  static bool IsInstance();
};

}  // namespace game::guide
