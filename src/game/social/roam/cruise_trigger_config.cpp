#include "game/social/roam/cruise_trigger_config.h"

#include "game/core/xml/xml_type.h"

namespace game {

REGISTER_XML_KIND(XMLConfigBase, CruiseTriggerConfig);

}  // namespace game
