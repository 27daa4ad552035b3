#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class MeshRenderer;

// A line of text in the world: the text is drawn into a texture, which a quad of this node shows, facing +Z, centred
// on the node and `height` high.
class TextQuad : public Component {
 public:
  static constexpr int kPixelSize = 64;

  FIELDS(text_, color_, height)

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  Color GetColor() const { return color_; }
  void SetColor(Color color);

  float height = 0.12f;

  void OnFieldsSet() override { Rebuild(); }

 private:
  void Rebuild();

  std::string text_;
  Color color_;
  Ref<MeshRenderer> renderer_;
  Shared<Material> material_;
};

}  // namespace engine
