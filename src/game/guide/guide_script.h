// The tutorial as data: groups of steps that the game's events start. docs/tutorial.md shows a script.
#pragma once

#include <string>
#include <vector>

#include "game/core/prelude.h"
#include "game/core/random/guid.h"
#include "game/guide/guide_event_type.h"

namespace game::guide {

inline constexpr int32_t kNoRecord = -1;

// A step, an action or a group with a fresh guid.
template <class T>
Shared<T> Create() {
  const auto made = MakeShared<T>();
  made->guid = NewGuidText();
  return made;
}

// One trigger of a group. Those that look at the event's parameters are in script/guide_events.h.
struct TGuideEvent {
  virtual ~TGuideEvent() = default;

  template <std::derived_from<TGuideEvent> T = TGuideEvent>
  static Shared<T> Create(TGuideEventType type) {
    const auto made = MakeShared<T>();
    made->EType = type;
    return made;
  }

  // There is at least one parameter.
  virtual bool CheckParam(const GuideParams&) const { return true; }
  std::string ToString() const;

  TGuideEventType EType = TGuideEventType::NONE;
  // The trigger counts only once this record is complete.
  int32_t NeedRecordId = kNoRecord;
  FIELDS(EType, NeedRecordId)
};

// What an action is to do; the kinds are in script/actions/.
struct GuideAction {
  virtual ~GuideAction() = default;
  std::string ToString() const;

  std::string guid;
  FIELDS(guid)
};

struct GuideStep {
  virtual ~GuideStep() = default;
  virtual std::string ToString() const = 0;

  std::string guid;
  FIELDS(guid)
};

struct GuideStartStep : GuideStep {
  std::string ToString() const override;
};

// Runs its actions side by side.
struct GuideActionStep : GuideStep {
  std::string ToString() const override;

  std::vector<Shared<GuideAction>> Actions;
  FIELDS_AFTER(GuideStep, Actions)
};

// Records the group on the server.
struct GuideEndStep : GuideStep {
  std::string ToString() const override;

  // NextStep is fired on leaving; any other is ignored.
  TGuideEventType eventType = TGuideEventType::NONE;
  FIELDS_AFTER(GuideStep, eventType)
};

// A jump that is taken when an action ends with the given result. One to the group's own guid stops the group.
struct StepLink {
  enum class LinkedType { Failure, Success };
  BOOST_DESCRIBE_NESTED_ENUM(LinkedType, Failure, Success)

  std::string actionGuid;
  std::string toStepGuid;
  LinkedType typ = LinkedType::Success;
  std::string name;
  FIELDS(actionGuid, toStepGuid, typ, name)
};

// One lesson.
struct GuideGroup {
  // Before the end step.
  Shared<GuideActionStep> AddActionStepAtLast();
  // Throws for a step of another group.
  Shared<GuideActionStep> AddActionStepBefore(const Shared<GuideStep>& step);
  std::string ToString() const;

  std::string guid;
  std::string name;
  std::vector<Shared<TGuideEvent>> eventTypes;
  std::vector<Shared<GuideStep>> Steps;
  std::vector<StepLink> Links;
  // Marks the group as done. Without one, it runs whenever it is triggered.
  int32_t RecordId = kNoRecord;
  FIELDS(guid, name, eventTypes, Steps, Links, RecordId)
};

// One script file, or all of them together.
struct GuildEventContainer {
  // Adds a group with a start and an end step.
  Shared<GuideGroup> NewGroup(Shared<TGuideEvent> type);
  // The highest record first.
  void SortGroup();

  std::vector<Shared<GuideGroup>> Groups;
  FIELDS(Groups)
};

}  // namespace game::guide
