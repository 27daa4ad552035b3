/*
 * Registers a loader for ".skin" files that fills a default PanelSkin from the attributes of the
 * XML's root element.
 */
#include "engine/panels/panel_skin.h"

#include "engine/assets/assets.h"
#include "engine/assets/xml_fields.h"

namespace engine {
namespace {

Shared<PanelSkin> LoadSkin(const AssetFile& asset) {
  const XmlFile file(asset.name, asset.bytes);
  auto skin = MakeShared<PanelSkin>();
  ReadAttributes(file, file.Root(), *skin);
  return skin;
}

REGISTER_ASSET_LOADER(PanelSkin, ".skin", LoadSkin);

}  // namespace
}  // namespace engine
