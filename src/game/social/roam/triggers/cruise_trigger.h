#pragma once

#include <pugixml.hpp>

#include <vector>

#include "game/social/roam/triggers/cruise_process.h"
#include "game/social/roam/triggers/trigger_cruise.h"

namespace game {

// One trigger of a roam: it waits until its conditions hold, then runs its events.
class ITrigger {
 public:
  virtual ~ITrigger() = default;

  virtual bool IsFinish() const = 0;
  virtual void SetTriggerId(int32_t id) = 0;
  virtual int32_t TriggerId() const = 0;
  virtual void SetInterval(int32_t milliseconds) = 0;
  virtual void SetRepeatTime(int32_t times) = 0;
  virtual int32_t RepeatTime() const = 0;
  // Throws a ContentError for a condition or event of no known kind.
  virtual void Load(pugi::xml_node node) = 0;
  // Ready for the next run, with fresh conditions and events.
  virtual void ReSet() = 0;
  virtual bool Verify(float elapsed_seconds) = 0;
  virtual void Execute(float elapsed_seconds) = 0;
  virtual void Destroy() = 0;
};

// A trigger from its element of "XmlData/CruiseConfig.xml": "condition" children, all of which must be met, and
// "event" children, run in order once they are.
class CruiseTrigger : public Object, public ITrigger {
 public:
  bool IsFinish() const override { return isFinish; }
  void SetTriggerId(int32_t id) override { triggerId = id; }
  int32_t TriggerId() const override { return triggerId; }
  void SetInterval(int32_t milliseconds) override { interval = milliseconds; }
  void SetRepeatTime(int32_t times) override { repeatTime = times; }
  int32_t RepeatTime() const override { return repeatTime; }
  void Load(pugi::xml_node node) override;
  void ReSet() override;
  // False while the pause after a run lasts. The first call after it arms the conditions.
  bool Verify(float elapsed_seconds) override;
  // Once a run: starts the events and ends the conditions.
  void Execute(float elapsed_seconds) override;
  void Destroy() override;

  const std::vector<Shared<trigger_cruise::TriggerCondition>>& Conditions() const { return conditionList; }

 private:
  void ParseXML();
  void OnProcessCompleted();

  bool isFinish = false;
  // 0 or 1 run once, N above 1 run N times, and -1 runs without end.
  int32_t repeatTime = 0;
  int32_t triggerId = -1;
  int32_t interval = 0;
  std::vector<Shared<trigger_cruise::TriggerCondition>> conditionList;
  Shared<cruise::Process> eventList;
  pugi::xml_node xmlData;
  // Milliseconds of the pause still to run.
  int32_t countTime = 0;
  bool hasExcuted = false;
  bool conditionHasExcuted = false;
};

}  // namespace game
