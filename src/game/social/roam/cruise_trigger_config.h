#pragma once

#include "game/core/xml/xml_config_base.h"

namespace game {

// The triggers of one roam: an entry of "XmlData/CruiseConfig.xml", kept as its element.
class CruiseTriggerConfig : public XMLConfigBase {
 public:
  pugi::xml_node xmlData;
  // Set once the roam's end has been reached, and so for as long as the game runs.
  mutable bool isFinishStatus = false;

 protected:
  void OnLoadData(pugi::xml_node element) override { xmlData = element; }
};

}  // namespace game
