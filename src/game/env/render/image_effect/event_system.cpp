/*
 * Carries requests to switch screen effects from animations to whoever subscribed under the
 * event's name. A proxy turns an animation's message into an index, finds the settings at that
 * index and sends their kind through the process-wide system, which calls the callbacks in the
 * order they were added.
 */
#include "game/env/render/image_effect/event_system.h"

#include "engine/base/text.h"
#include "engine/scene/component_type.h"
#include "game/core/log/debuger.h"

namespace game::image_effect {

REGISTER_COMPONENT(EventProxy);

EventSystem& EventSystem::Instance() { return Global<EventSystem>(); }

void EventSystem::AddEvent(const std::string& name, Callback callback) {
  notifacation[name].push_back(std::move(callback));
}

void EventSystem::RemoveEvent(const std::string& name, const void* owner, int operation) {
  auto found = notifacation.find(name);
  if (found == notifacation.end()) return;
  // The map's iterator gives a changeable list only through value(); its `second` is const.
  std::vector<Callback>& list = found.value();
  const auto callback = std::ranges::find_if(
      list, [&](const Callback& each) { return each.owner == owner && each.operation == operation; });
  if (callback != list.end()) list.erase(callback);
  if (list.empty()) notifacation.erase(found);
}

void EventSystem::Send(const std::string& name, const EventData& data) {
  for (size_t at = 0;; ++at) {
    const auto found = notifacation.find(name);  // a callback may change the lists
    if (found == notifacation.end() || at >= found->second.size()) return;
    // Copied, because a callback that removes itself or adds another may destroy or move the
    // stored function while it runs.
    const std::function<void(const EventData&)> call = found->second[at].call;
    call(data);
  }
}

const EffectSetting* EventProxy::ConfigAt(int index) const {
  if (index >= 0 && index < std::ssize(configs) && configs[index]) return configs[index].get();
  Debuger::LogErrorFormat("effect proxy {0} has no settings at {1}", GetNode().Name(), index);
  return nullptr;
}

void EventProxy::SendOpenEvent(int index) {
  if (const EffectSetting* config = ConfigAt(index)) {
    EventSystem::Instance().Send(std::string(kOpenEffect), {.gfxType = config->Kind(), .config = configs[index]});
  }
}

void EventProxy::SendCloseEvent(int index) {
  // The close event carries only the kind, yet it needs a valid entry, since the kind is read from
  // there.
  if (const EffectSetting* config = ConfigAt(index)) {
    EventSystem::Instance().Send(std::string(kCloseEffect), {.gfxType = config->Kind()});
  }
}

void EventProxy::OnMessage(std::string_view name, std::string_view text) {
  // Other messages are passed over without a log, while a text that is no number is logged.
  if (name != "SendOpenEvent" && name != "SendCloseEvent") return;
  const std::optional<int> index = engine::ParseNumber<int>(text);
  if (!index) return Debuger::LogErrorFormat("effect proxy {0} was given {1}", GetNode().Name(), text);
  name == "SendOpenEvent" ? SendOpenEvent(*index) : SendCloseEvent(*index);
}

}  // namespace game::image_effect
