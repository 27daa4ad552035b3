#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// Numbers the clicks on each control within a tutorial group, for the analytics log.
class ClickRecords {
 public:
  // "<group>_<name>_<count>"; none for a backdrop, and for the control that was clicked last.
  std::optional<std::string> Record(Node& pressed, const std::string& group);

 private:
  Ref<Node> last_pressed_;
  std::string group_;
  std::map<std::string, int> counts_;
};

}  // namespace game
