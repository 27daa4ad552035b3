#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

// Announces features one popup at a time, and goes when none is left.
class OpenFuncListOneByOne : public Component {
 public:
  // Waits while an unlock popup shows, then opens one for the next feature.
  void StartNext();

  std::vector<int32_t> openIDs;
  FIELDS(openIDs)

 private:
  static Coroutine ShowNext(Ref<OpenFuncListOneByOne> queue);
};

}  // namespace game
