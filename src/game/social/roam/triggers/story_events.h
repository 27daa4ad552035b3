// The events of a roam's triggers that pause, talk, play scenes, change the time of day or arm more triggers.
#pragma once

#include <string>

#include "game/social/roam/triggers/trigger_cruise.h"

namespace game::trigger_cruise {

// Waits `showTime` milliseconds; it always holds its sequence up.
class DelayEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;
  void OnUpdate(float elapsed_seconds) override;
};

// Arms the current roam's trigger `triggerId`.
class CreateTriggerEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  int32_t triggerId = 0;
};

// Plays the dialog `dialogId`, and finishes when it is over.
class TriggerDialogEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  int32_t dialogId = 0;
};

// Starts the cutscene `cutSceneName`, and goes on without waiting for it.
class ShowCutSceneEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  std::string cutSceneName;
};

// The day stage `index`: 0 morning, 1 daytime, 2 dusk, 3 night; any other is morning.
class SwitchTODDayEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  int32_t index = 0;
};

}  // namespace game::trigger_cruise
