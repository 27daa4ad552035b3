#pragma once

#include <optional>
#include <string>

#include "engine/render/properties.h"
#include "engine/render/shader.h"

namespace engine {

inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kMainTexture = "_MainTex";
// A renderer whose material has this vector is clipped to it: x min, y min, x max, y max in screen pixels.
inline constexpr std::string_view kClipRect = "_Rect";

// A shader with values for its properties. An asset: a .material file. `MakeShared<Material>(*other)` copies one.
class Material : public Properties {
 public:
  explicit Material(Shared<Shader> shader) : shader(std::move(shader)) {}
  explicit Material(std::string_view shader_name) : name(shader_name), shader(Shader::Find(shader_name)) {}

  // Throws a ContentError.
  static Shared<Material> FromXml(const XmlFile& file, pugi::xml_node element);
  // Plain white, lit.
  static Shared<Material> Default();

  // Whether the shader declares it.
  bool HasProperty(std::string_view property) const { return shader && shader->Defaults().FindOwn(property); }

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color color) { SetColor(kMainColor, color); }
  Shared<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Shared<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

  // The shader's, with this material's keywords and queue.
  RenderState State() const;
  int RenderQueue() const { return State().queue; }
  void SetRenderQueue(int queue) { queue_ = queue; }

  std::string name;
  // Changing it keeps the values. A material without one draws nothing.
  Shared<Shader> shader;

 protected:
  const PropertyValue* Find(std::string_view property) const override;

 private:
  std::optional<int> queue_;
};

}  // namespace engine
