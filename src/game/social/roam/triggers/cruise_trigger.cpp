/*
 * Builds a trigger's conditions and events from its XML element and takes them through a run.
 * `Verify` sits out the pause, arms the conditions and reports when all are met; `Execute` then
 * starts the events, and the end of their sequence sets `isFinish`. `ReSet` builds everything anew
 * for the next run, while `Destroy` ends what is still under way.
 */
#include "game/social/roam/triggers/cruise_trigger.h"

#include <algorithm>

#include "game/core/xml/xml_config_base.h"
#include "game/core/xml/xml_type.h"

namespace game {

REGISTER_XML_KIND(ITrigger, CruiseTrigger);

namespace {

template <class Kind>
Shared<Kind> CreateKind(pugi::xml_node element, std::string_view type) {
  Shared<Kind> created = XMLConfigBase::CreateTypeByName<Kind>(type);
  if (!created) {
    throw ContentError(fmt::format("the {} \"{}\" of trigger {} is of no known kind", element.name(), type,
                                   element.parent().attribute("id").value()));
  }
  return created;
}

}  // namespace

void CruiseTrigger::Load(pugi::xml_node node) {
  xmlData = node;
  ParseXML();
}

void CruiseTrigger::ParseXML() {
  conditionList.clear();
  eventList = MakeShared<cruise::Process>();
  for (const pugi::xml_node element : xmlData.children()) {
    const pugi::xml_attribute type = element.attribute("type");
    // Children without a `type` are skipped in silence, while a condition or event of an unknown
    // type throws.
    if (element.type() != pugi::node_element || !type) continue;
    const std::string_view name = element.name();
    if (name == "condition") {
      const auto condition = CreateKind<trigger_cruise::TriggerCondition>(element, type.value());
      condition->Load(element);
      conditionList.push_back(condition);
    } else if (name == "event") {
      const auto event = CreateKind<trigger_cruise::TriggerEvent>(element, type.value());
      // Loaded before it is added, as `Add` reads whether the event waits.
      event->Load(element);
      eventList->Add(event);
    }
  }
}

bool CruiseTrigger::Verify(float elapsed_seconds) {
  if (countTime >= 1) {
    // The call that uses the pause up still returns false: 20 ms at 16 ms a call go to 4, then to
    // -12, and the third call arms the conditions.
    countTime -= RoundToInt(elapsed_seconds * 1000.0f);
    return false;
  }
  if (!conditionHasExcuted) {
    conditionHasExcuted = true;
    // A list of its own, as a condition that is armed may be met, and its trigger cleared, at once.
    for (const auto conditions = conditionList; const auto& condition : conditions) condition->Excute();
  }
  // A condition met while being armed counts in this same call, and an empty list counts as met.
  return std::ranges::all_of(conditionList, [](const auto& condition) { return condition->isComplete; });
}

void CruiseTrigger::Execute(float) {
  if (hasExcuted) return;
  hasExcuted = true;
  // Held here because an event may bring about `Destroy`, which empties `eventList`.
  const Shared<cruise::Process> process = eventList;
  // Connected before `Start`, since a sequence in which nothing waits completes inside it.
  process->ProcessCompleted().Connect(*this, [this](cruise::IProcess&, bool) { OnProcessCompleted(); });
  process->Start();
  for (const auto conditions = conditionList; const auto& condition : conditions) condition->Finish();
}

void CruiseTrigger::OnProcessCompleted() {
  if (eventList) eventList->ProcessCompleted().Disconnect(*this);
  isFinish = true;
}

void CruiseTrigger::ReSet() {
  isFinish = hasExcuted = conditionHasExcuted = false;
  countTime = interval;
  ParseXML();
  // A count of 3 becomes 2, while 0 and -1 stay as they are.
  if (repeatTime > 0) --repeatTime;
}

void CruiseTrigger::Destroy() {
  for (const auto conditions = std::exchange(conditionList, {}); const auto& condition : conditions) {
    condition->Finish();
  }
  if (const Shared<cruise::Process> process = std::exchange(eventList, nullptr)) process->Stop();
}

}  // namespace game
