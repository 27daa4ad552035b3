/*
 * Gives an entry its file and ID, then lets its class read the rest.
 */
#include "game/core/xml/xml_config_base.h"

namespace game {

void XMLConfigBase::LoadData(Shared<const XmlFile> file, pugi::xml_node element) {
  // Must come before OnLoadData, which may call File(), and that dereferences the pointer.
  file_ = std::move(file);
  ID = ParseNumber<int32_t>(element.attribute("id").value()).value_or(0);
  OnLoadData(element);
}

}  // namespace game
