#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

// Gives the graphic on its node a material that fades it out softly at the edges of the mask around it.
class UISoftMaterial : public Component {
 public:
  static constexpr std::string_view kShader = "Game/UI Soft Mask";

  // Once; windows may call it themselves right after adding the component.
  void OnStart() override;

  // Width of the soft edge, in pixels.
  float ClipX = 30;
  FIELDS(ClipX)

 private:
  bool _init = false;
};

}  // namespace game
