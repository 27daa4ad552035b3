#pragma once

#include <vector>

#include "game/core/xml/xml_config_base.h"

namespace game {

class ITrigger;

// The triggers of one roam: an entry of "XmlData/CruiseConfig.xml", kept as its element.
class CruiseTriggerConfig : public XMLConfigBase {
 public:
  // Those armed when the roam starts, in file order. A trigger of a kind that the game lacks, or with a condition
  // or event of such a kind, is a fault of the file: it is logged, and the roam runs without triggers.
  std::vector<Shared<ITrigger>> GetInitialTriggerLsit() const;
  // A new trigger of that id, to run once; none when there is none, or it is faulty.
  Shared<ITrigger> GetTriggerById(int32_t trigger_id) const;

  pugi::xml_node xmlData;
  // Set once the roam's end has been reached, and so for as long as the game runs.
  mutable bool isFinishStatus = false;

 protected:
  void OnLoadData(pugi::xml_node element) override { xmlData = element; }

 private:
  Shared<ITrigger> CreateTrigger(pugi::xml_node element) const;
};

}  // namespace game
