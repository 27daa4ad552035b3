// The events of a roam's triggers that show the roam's task on the main screen.
#pragma once

#include <string>

#include "game/social/roam/triggers/trigger_cruise.h"

namespace game::trigger_cruise {

// The task's title, `titleContent`, for `showTime` milliseconds.
class ShowCruiseTaskEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;
  void OnUpdate(float elapsed_seconds) override;

 protected:
  void OnExecute() override;

 private:
  std::string titleContent;
};

// The task's goal, `textContent`, shown as new, as updated or as reached.
class UpdateCruiseTaskEvent : public TriggerEvent {
 public:
  static constexpr std::string_view kNewGoal = "Roam_Taskgoal_01", kUpdatedGoal = "Roam_Taskgoal_02",
                                    kReachedGoal = "Roam_Taskgoal_03";

  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  std::string textContent, subDetailContent;
  bool isUpdate = false, isFinish = false;
};

// The mark that the task is done.
class HideCruiseTaskEvent : public TriggerEvent {
 protected:
  void OnExecute() override;
};

// The roam has done what its quest asked: the quest may be claimed.
class FinishCurCruiseEvent : public TriggerEvent {
 protected:
  void OnExecute() override;
};

}  // namespace game::trigger_cruise
