#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// On a camera: lets it see through what stands between it and its target.
class XrayCamera : public Component {
 public:
  void OnUpdate() override;

  Ref<Node> tar;
};

}  // namespace game
