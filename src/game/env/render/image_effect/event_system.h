#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <vector>

#include "game/env/render/image_effect/effect_settings.h"

namespace game::image_effect {

struct EventData {
  GFXType gfxType = GFXType::BLUR;
  Shared<EffectSetting> config;
};

// Named events that switch screen effects on and off, for the whole process.
class EventSystem {
 public:
  // A callback is known by its owner and its own number, so that it can be removed again.
  struct Callback {
    const void* owner = nullptr;
    int operation = 0;
    std::function<void(const EventData&)> call;
  };

  static EventSystem& Instance();

  void AddEvent(const std::string& name, Callback callback);
  // The first of that owner and operation. A name left with none is dropped.
  void RemoveEvent(const std::string& name, const void* owner, int operation);
  // Also to the callbacks that those called add meanwhile.
  void Send(const std::string& name, const EventData& data);

  tsl::ordered_map<std::string, std::vector<Callback>> notifacation;
};

// Sends "OpenEffect" and "CloseEffect" for the settings of its scene data, as its object's animations tell it.
class EventProxy : public Component {
 public:
  static constexpr std::string_view kOpenEffect = "OpenEffect", kCloseEffect = "CloseEffect";

  void OnCreated() override { SetEnabled(false); }
  // An index outside `configs` is logged and sends nothing.
  void SendOpenEvent(int index);
  void SendCloseEvent(int index);
  // From an animation's event: "SendOpenEvent" or "SendCloseEvent" with the index as its text.
  void OnMessage(std::string_view name, std::string_view text) override;

  std::vector<Shared<EffectSetting>> configs;
  FIELDS(configs)

 private:
  const EffectSetting* ConfigAt(int index) const;
};

}  // namespace game::image_effect
