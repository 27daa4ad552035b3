/*
 * Reads each child of a .profile file's root as one material, in file order, and lets a camera's
 * component append that chain to the passes being gathered. Single draws go through DrawImage,
 * which covers the destination once.
 */
#include "engine/render/camera/screen_effect.h"

#include "engine/assets/xml_fields.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

Shared<PostProfile> LoadProfile(const AssetFile& asset) {
  const XmlFile file(asset.name, asset.bytes);
  auto profile = MakeShared<PostProfile>();
  for (const pugi::xml_node pass : file.Root().children()) profile->passes.push_back(Material::FromXml(file, pass));
  return profile;
}

REGISTER_ASSET_LOADER(PostProfile, ".profile", LoadProfile);

}  // namespace

REGISTER_COMPONENT(PostProcessing);

void DrawImage(const Texture& source, const RenderTexture* destination, const Material* material) {
  if (material) return Painter(destination, {}).Fill(*material, {.texture = &source});
  Painter(destination, {}).Fill(Material("Screen/Copy"), {.texture = &source});
}

void PostProcessing::AddPasses(std::vector<Shared<Material>>& passes) {
  // Appended, so passes that are already there stay in front; without a profile nothing is added.
  if (profile) passes.insert(passes.end(), profile->passes.begin(), profile->passes.end());
}

}  // namespace engine
