#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// A line of text in the world, shown on a quad of this node.
class TextQuad : public Component {
 public:
  FIELDS(text_, color_)

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  std::string text_;
  Color color_;
};

}  // namespace engine
