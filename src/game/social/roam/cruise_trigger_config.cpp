/*
 * Turns the child elements of one roam's entry into live triggers. The configuration keeps just
 * the element, so every call builds its triggers anew from the file's text. Both public methods go
 * through CreateTrigger, which picks the class by "type" and sets the id, and then let the
 * trigger's own Load read the rest. A fault travels as a ContentError up to the public method,
 * which logs its place: the list is then given up whole, while a single lookup yields null.
 */
#include "game/social/roam/cruise_trigger_config.h"

#include "engine/base/text.h"
#include "game/core/xml/xml_type.h"
#include "game/social/roam/triggers/cruise_trigger.h"

namespace game {

REGISTER_XML_KIND(XMLConfigBase, CruiseTriggerConfig);

namespace {

// Text, comments and elements that lack either attribute are passed over in silence; they are not
// faults.
bool HasDefinition(pugi::xml_node element) {
  return element.type() == pugi::node_element && element.attribute("type") && element.attribute("id");
}

}  // namespace

Shared<ITrigger> CruiseTriggerConfig::CreateTrigger(pugi::xml_node element) const {
  const std::string_view type = element.attribute("type").value();
  Shared<ITrigger> trigger = CreateTypeByName<ITrigger>(type);
  if (!trigger) throw ContentError(fmt::format("\"{}\" is no kind of trigger", type));
  const std::optional<int32_t> id = ParseNumber<int32_t>(element.attribute("id").value());
  if (!id) throw ContentError("the trigger's id is no number");
  trigger->SetTriggerId(*id);
  return trigger;
}

std::vector<Shared<ITrigger>> CruiseTriggerConfig::GetInitialTriggerLsit() const {
  std::vector<Shared<ITrigger>> triggers;
  // Declared outside the try, so that the handler can still say which element was at fault.
  pugi::xml_node element;
  try {
    for (element = xmlData.first_child(); element; element = element.next_sibling()) {
      if (!HasDefinition(element) || !element.attribute("isLoadAtFirst")) continue;
      const std::optional<int32_t> at_first = ParseNumber<int32_t>(element.attribute("isLoadAtFirst").value());
      if (!at_first) throw ContentError("\"isLoadAtFirst\" is no number");
      if (*at_first == 0) continue;
      const Shared<ITrigger> trigger = CreateTrigger(element);
      if (const pugi::xml_attribute interval = element.attribute("interval")) {
        trigger->SetInterval(ParseNumber<int32_t>(interval.value()).value_or(0));
      }
      // A "repeatTime" that cannot be read counts as 0, a value that UpdateTrigger does not arm
      // again, unlike -1 or 2.
      if (const pugi::xml_attribute repeat = element.attribute("repeatTime")) {
        trigger->SetRepeatTime(ParseNumber<int32_t>(repeat.value()).value_or(0));
      }
      triggers.push_back(trigger);
      trigger->Load(element);
    }
  } catch (const ContentError& fault) {
    LogError("The triggers of roam {} are not used: {}: {}", ID, File().Place(element), fault.what());
    return {};
  }
  return triggers;
}

Shared<ITrigger> CruiseTriggerConfig::GetTriggerById(int32_t trigger_id) const {
  for (const pugi::xml_node element : xmlData.children()) {
    // An unreadable id parses to an empty optional, which equals no number, so the element is
    // skipped here. The first match decides, even if it proves faulty.
    if (!HasDefinition(element) || ParseNumber<int32_t>(element.attribute("id").value()) != trigger_id) continue;
    try {
      const Shared<ITrigger> trigger = CreateTrigger(element);
      trigger->Load(element);
      return trigger;
    } catch (const ContentError& fault) {
      LogError("Trigger {} of roam {} is not used: {}: {}", trigger_id, ID, File().Place(element), fault.what());
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace game
