#pragma once

namespace game {

struct GlobalLayer {
  // Of the models that are drawn into the interface's textures, and of the camera that draws them.
  static constexpr int UI3DTo2DLayer = 23;
};

}  // namespace game
