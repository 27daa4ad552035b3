/*
 * Loads materials from XML and settles where a material's values and render state come from: its
 * own settings first, then its shader's. FromXml() needs the shader before all else, since the
 * material is built around it.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/assets/xml_fields.h"
#include "engine/base/files.h"

namespace engine {
namespace {

Shared<Material> LoadMaterial(const AssetFile& asset) {
  const XmlFile file(asset.name, asset.bytes);
  return Material::FromXml(file, file.Root());
}

REGISTER_ASSET_LOADER(Material, ".material", LoadMaterial);

}  // namespace

Shared<Material> Material::FromXml(const XmlFile& file, pugi::xml_node element) {
  auto material = MakeShared<Material>(Shader::Require(ReadAttribute<std::string>(file, element, "shader")));
  material->name = FilePath(file.Name()).stem();
  // Without the attribute queue_ stays empty, and State() goes on using the shader's queue.
  if (element.attribute("queue")) material->SetRenderQueue(ReadAttribute<int>(file, element, "queue"));
  for (const std::string_view keyword : SplitAny(element.attribute("keywords").value(), " ")) {
    material->EnableKeyword(keyword);
  }
  for (const pugi::xml_node property : element.children()) material->Read(file, property);
  return material;
}

Shared<Material> Material::Default() { return Assets::Load<Material>("Materials/Lit"); }

RenderState Material::State() const {
  // The whole material is passed because its keywords can affect the state; without a shader a
  // plain RenderState stands in.
  RenderState state = shader ? shader->StateFor(*this) : RenderState{};
  state.queue = queue_.value_or(state.queue);
  return state;
}

const PropertyValue* Material::Find(std::string_view property) const {
  const PropertyValue* own = FindOwn(property);
  // Null means that neither the material nor its shader has the property.
  return own || !shader ? own : shader->Defaults().FindOwn(property);
}

}  // namespace engine
