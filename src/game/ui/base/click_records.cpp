/*
 * Labels a press with group, node name and count, such as "Shop_Buy_2", skipping a repeat on the
 * last node and restarting counts when the group changes.
 */
#include "game/ui/base/click_records.h"

#include "engine/base/text.h"

namespace game {

std::optional<std::string> ClickRecords::Record(Node& pressed, const std::string& group) {
  if (last_pressed_ == &pressed) return std::nullopt;
  last_pressed_ = pressed;
  const std::string name = ReplaceAll(pressed.Name(), " ", "");
  if (name == "_AUTO_CLOSE_BT" || name == "Panel") return std::nullopt;
  if (std::exchange(group_, group) != group) counts_.clear();
  return fmt::format("{}_{}_{}", group, name, ++counts_[name]);
}

}  // namespace game
