/*
 * Registers the concrete kinds of step with the XML layer, renders script objects as short labels,
 * and edits groups. New steps and groups get a fresh guid on creation, and a new group holds its
 * start and end step from the outset, so that action steps can be slotted in between.
 */
#include "game/guide/guide_script.h"

#include "game/core/text/text_utility.h"
#include "game/core/text/type_name.h"
#include "game/core/xml/xml_type.h"
#include "game/guide/script/editor_labels.h"

namespace game::guide {

REGISTER_XML_KIND(GuideStep, GuideStartStep);
REGISTER_XML_KIND(GuideStep, GuideActionStep);
REGISTER_XML_KIND(GuideStep, GuideEndStep);

std::string TGuideEvent::ToString() const { return TextUtility::Format("需求:{0}", NeedRecordId); }
std::string GuideStartStep::ToString() const { return "开始"; }
std::string GuideActionStep::ToString() const { return TextUtility::Format("动作:{0}", Actions.size()); }
std::string GuideEndStep::ToString() const { return TextUtility::Format("结束:{0}", eventType); }
std::string GuideGroup::ToString() const { return TextUtility::Format("事件：{0}", RecordId); }

std::string GuideAction::ToString() const {
  const std::string kind = TypeName(typeid(*this));
  // The lookup goes by the action's dynamic class; one without a registered label shows its bare
  // class name.
  const auto label = Registry<HandleActionAttribute>::Find(kind);
  return label ? label->Describe(*this) : kind;
}

Shared<GuideActionStep> GuideGroup::AddActionStepAtLast() {
  const auto added = Create<GuideActionStep>();
  // An empty list has no end step to stay in front of. With start and end present, the new step
  // lands at index 1.
  Steps.insert(Steps.empty() ? Steps.end() : Steps.end() - 1, added);
  return added;
}

Shared<GuideActionStep> GuideGroup::AddActionStepBefore(const Shared<GuideStep>& step) {
  const auto place = std::ranges::find(Steps, step);
  if (place == Steps.end()) throw std::invalid_argument("Handle");
  const auto added = Create<GuideActionStep>();
  Steps.insert(place, added);
  return added;
}

Shared<GuideGroup> GuildEventContainer::NewGroup(Shared<TGuideEvent> type) {
  const auto group = Create<GuideGroup>();
  group->eventTypes = {std::move(type)};
  group->Steps = {Create<GuideStartStep>(), Create<GuideEndStep>()};
  Groups.push_back(group);
  return group;
}

void GuildEventContainer::SortGroup() {
  // Stable, so that groups with equal records, such as several without one, keep their order: 5,
  // -1, 600 becomes 600, 5, -1.
  std::ranges::stable_sort(Groups, std::greater(), [](const Shared<GuideGroup>& group) { return group->RecordId; });
}

}  // namespace game::guide
