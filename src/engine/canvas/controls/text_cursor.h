#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace engine {

// Draws the caret and the selection of an input field. It lies exactly over the field's label.
class TextCursor final : public Graphic {
 public:
  TextCursor() : Graphic(Color::Hex(0xE0B04A), /*takes_hits=*/false) {}

  void Show(const std::optional<Box2>& caret, const std::vector<Box2>& selection);

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  std::optional<Box2> caret_;
  std::vector<Box2> selection_;
};

}  // namespace engine
