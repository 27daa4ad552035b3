#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Gives the interface graphic on its node a soft mask material of its own, for trying the shader out.
class TestMaterial : public Component {
 public:
  void OnCreated() override;

  Shared<Material> mat;
};

}  // namespace game
