/*
 * Reads numbers, flags and positions from a trigger's XML, and lets conditions and events receive
 * the main screen's updates while registered. A timed event loads its time once and then counts it
 * down frame by frame.
 */
#include "game/social/roam/triggers/trigger_cruise.h"

#include "engine/base/text.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/ui/uui_manager.h"

namespace game::trigger_cruise {

int32_t IntAttribute(pugi::xml_node node, const char* name) {
  return ParseNumber<int32_t>(node.attribute(name).value()).value_or(0);
}

// The fallback stands in only for an absent attribute; one that is present but no number gives 0.
float FloatAttribute(pugi::xml_node node, const char* name, float fallback) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return fallback;
  return ParseNumber<float>(attribute.value()).value_or(0);
}

bool BoolAttribute(pugi::xml_node node, const char* name) {
  return EqualsIgnoringCase(Trim(node.attribute(name).value()), "true");
}

// Missing parts stay 0 and parts after the third are ignored: "4;2" gives (4, 2, 0).
Vec3 PositionAttribute(pugi::xml_node node, const char* name) {
  const std::vector<std::string_view> parts = Split(node.attribute(name).value(), ';');
  Vec3 position(0);
  for (size_t axis = 0; axis < 3 && axis < parts.size(); ++axis) {
    position[static_cast<int>(axis)] = ParseNumber<float>(parts[axis]).value_or(0);
  }
  return position;
}

void MainScreenUpdate::Register() {
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  if (!screen) return;
  if (screen_ && screen_ != screen) UnRegister();
  screen->RegisterUpdateObject(*this);
  screen_ = screen;
}

void MainScreenUpdate::UnRegister() {
  // `screen_` is emptied before the call, so a second `UnRegister`, as from the destructor, does
  // nothing.
  if (const Ref<UICastle> screen = std::exchange(screen_, nullptr)) screen->UnRegisterUpdateObject(*this);
}

void TriggerEvent::Load(pugi::xml_node node) {
  showTime = IntAttribute(node, "showTime");
  SetWaitingToCompleted(IntAttribute(node, "waitCompleted") != 0);
}

// Uses up `showTime` itself: with 40 left, a frame of 0.05 s leaves -10 and returns true.
bool TriggerEvent::CountDown(float elapsed_seconds) {
  showTime -= ToInt(elapsed_seconds * 1000.0f);
  return showTime < 1;
}

}  // namespace game::trigger_cruise
