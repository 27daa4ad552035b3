/*
 * Carries out the story side of a trigger's events. `Load` reads an event's attributes, then
 * `OnExecute` or `OnUpdate` does the work and calls `Finish`, which lets a waiting sequence go on.
 * The trigger, cutscene and day stage events finish inside `OnExecute`, while the delay and the
 * dialog finish later.
 */
#include "game/social/roam/triggers/story_events.h"

#include "game/core/xml/xml_type.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/ui/uui_manager.h"

namespace game::trigger_cruise {

REGISTER_XML_KIND(TriggerEvent, DelayEvent);
REGISTER_XML_KIND(TriggerEvent, CreateTriggerEvent);
REGISTER_XML_KIND(TriggerEvent, TriggerDialogEvent);
REGISTER_XML_KIND(TriggerEvent, ShowCutSceneEvent);
REGISTER_XML_KIND(TriggerEvent, SwitchTODDayEvent);

void DelayEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  // Set after the base `Load`, so that it holds whatever the element says, and before the event
  // joins a sequence, which reads the flag on adding.
  SetWaitingToCompleted(true);
}

void DelayEvent::OnUpdate(float elapsed_seconds) {
  if (!CountDown(elapsed_seconds)) return;
  // Comes first, since `Finish` may start the next events, and even end the roam, before it
  // returns.
  UnRegister();
  Finish();
}

void CreateTriggerEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  triggerId = IntAttribute(node, "triggerId");
}

void CreateTriggerEvent::OnExecute() {
  CruiseMgr::S().CreateTrigger(triggerId);
  Finish();
}

void TriggerDialogEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  dialogId = IntAttribute(node, "dialogId");
}

void TriggerDialogEvent::OnExecute() {
  const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindow<UUIDailog>();
  if (!dialog) return;
  // The dialog outlives a roam that ends meanwhile, and then finishes nothing.
  dialog->ShowDailogById(
      dialogId,
      [event = Ref(this)](Ptr<const row::DialogSequence>, int32_t, const std::any&) {
        if (event && event->State() == cruise::EnumActionState::Start) event->Finish();
      },
      {}, -1);
  dialog->ShowAsConfirm(/*auto_close=*/false);
}

void ShowCutSceneEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  cutSceneName = node.attribute("cutSceneName").value();
}

void ShowCutSceneEvent::OnExecute() {
  CutsceneMgr::S().PlayCutscene(cutSceneName, {});
  // Finishes without regard to the scene's end, so even a sequence told to wait goes straight on.
  Finish();
}

void SwitchTODDayEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  index = IntAttribute(node, "index");
}

void SwitchTODDayEvent::OnExecute() {
  // An index out of range is not clamped to the nearest stage: -1 and 4 both give morning. The
  // check precedes the cast, so the manager gets a stage within the range.
  const int32_t stage = index < proto::DST_MORNING || index > proto::DST_NIGHT ? proto::DST_MORNING : index;
  TODManager::S().SetTODDaySub(static_cast<proto::DaySubType>(stage));
  Finish();
}

}  // namespace game::trigger_cruise
