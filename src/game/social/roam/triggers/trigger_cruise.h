// The bases of the conditions and events of a roam's triggers, and the forms of their attributes.
#pragma once

#include <pugixml.hpp>

#include "game/castle/main_screen/i_update.h"
#include "game/social/roam/triggers/cruise_action.h"

namespace game {
class UICastle;
}

namespace game::trigger_cruise {

// An absent attribute, or one that is no number, gives 0.
int32_t IntAttribute(pugi::xml_node node, const char* name);
float FloatAttribute(pugi::xml_node node, const char* name, float fallback = 0);
// "true" or "false" in any case; anything else is false.
bool BoolAttribute(pugi::xml_node node, const char* name);
// "x;y;z"; the origin if absent.
Vec3 PositionAttribute(pugi::xml_node node, const char* name);

// The main screen's updates reach an object while it is registered. It leaves them at the latest when it goes.
class MainScreenUpdate : public IUpdate {
 public:
  ~MainScreenUpdate() override { UnRegister(); }

 protected:
  void Register();
  void UnRegister();

 private:
  Ref<UICastle> screen_;
};

// Something that must hold before a trigger fires. Armed by `Excute`, it is met once `isComplete` is set, and
// `Finish` ends all that it shows and listens to.
class TriggerCondition : public Object, public MainScreenUpdate {
 public:
  void OnUpdate(float elapsed_seconds) override {}
  virtual void Finish() { UnRegister(); }
  virtual void Load(pugi::xml_node node) { isComplete = false; }
  virtual void Excute() { Register(); }

  bool isComplete = false;
};

// One thing that a fired trigger does, at once or over `showTime` milliseconds.
class TriggerEvent : public cruise::Action, public MainScreenUpdate {
 public:
  void OnUpdate(float elapsed_seconds) override {}
  // Reads `showTime` and `waitCompleted`.
  virtual void Load(pugi::xml_node node);

  int32_t showTime = 0;

 protected:
  // Kinds that finish at once leave these two alone.
  void OnExecute() override { Register(); }
  void OnCancel() override { UnRegister(); }
  // Counts the frame off `showTime`; true once it has run out.
  bool CountDown(float elapsed_seconds);
};

}  // namespace game::trigger_cruise
