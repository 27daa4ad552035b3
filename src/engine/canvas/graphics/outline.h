#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace engine {

// A line round a text or an image. With no thickness and an offset it is a drop shadow.
class Outline : public MeshModifier {
 public:
  FIELDS(color_, thickness_, offset_)

  Color GetColor() const { return color_; }
  void SetColor(Color color);

  void ModifyMesh(Graphic& graphic, MeshData& mesh) override;
  bool AddsCopies() const override { return true; }

 private:
  Color color_ = Color::Hex(0x1E130C);
  float thickness_ = 1.75f;
  Vec2 offset_{0, -0.75f};
};

}  // namespace engine
