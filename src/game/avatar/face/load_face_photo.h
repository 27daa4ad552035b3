#pragma once

#include "engine/base/files.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace engine {
class Texture;
}

namespace game {

// Shows the photo that a face is made from on its object's mesh, as the creation scene places it.
class LoadFacePhoto : public Component {
 public:
  static constexpr int kEmptySide = 256;

  void OnCreated() override;
  // The picture of the file; an empty one of 256 by 256 where it cannot be read.
  static Shared<engine::Texture> ReadImageFile(const engine::FilePath& path);
};

}  // namespace game
