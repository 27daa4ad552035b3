// How a script editor presents the triggers and actions. A "/" in a label makes a submenu.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/guide/guide_event_type.h"

namespace game::guide {

struct GuideAction;

struct HandleEventAttribute {
  TGuideEventType EType;
  std::string_view ClassName;
  std::string_view HandleName;
};

// The events that a trigger can be made for.
std::span<const HandleEventAttribute> EventLabels();

// In a Registry, by the name of the action's class.
struct HandleActionAttribute {
  // Empty for an action that is in no menu.
  std::string_view Name;
  std::string (*Describe)(const GuideAction&);
};

}  // namespace game::guide
