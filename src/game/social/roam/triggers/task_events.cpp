/*
 * Drives the task panel of the castle's main screen and marks a roam as finished. Each event looks
 * the screen up anew and switches parts of the panel on or off by name; a missing screen or part
 * is passed over, and the event can still finish. `ShowCruiseTaskEvent` lasts until its countdown
 * is over, while the others finish inside `OnExecute`.
 */
#include "game/social/roam/triggers/task_events.h"

#include "engine/animation/animator.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/core/xml/xml_type.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/ext/texts.h"
#include "game/ui/uui_manager.h"

namespace game::trigger_cruise {

REGISTER_XML_KIND(TriggerEvent, ShowCruiseTaskEvent);
REGISTER_XML_KIND(TriggerEvent, UpdateCruiseTaskEvent);
REGISTER_XML_KIND(TriggerEvent, HideCruiseTaskEvent);
REGISTER_XML_KIND(TriggerEvent, FinishCurCruiseEvent);

namespace {

constexpr std::string_view kTitle = "Roam_Taskindex", kGoal = "Roam_Taskgoal", kDone = "Roam_Taskgoal_finish 2";

// The main screen's task panel, shown; none without a main screen.
Ref<Node> ShowTaskPanel() {
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  const Ref<Node> panel = screen ? screen->CuriseTaskObj() : nullptr;
  if (panel) panel->SetActive(true);
  return panel;
}

// Passes a null panel on as a null part, so that callers can chain the calls without checks of
// their own.
Ref<Node> PartOfPanel(const Ref<Node>& panel, std::string_view name) {
  return panel ? FindInAllChild(panel, name) : nullptr;
}

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void ShowCruiseTaskEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  titleContent = node.attribute("titleContent").value();
}

void ShowCruiseTaskEvent::OnExecute() {
  const Ref<Node> panel = ShowTaskPanel();
  const Ref<Node> title = PartOfPanel(panel, kTitle);
  SetActive(title, true);
  // Title and goal take turns: a new title hides the goal, and `UpdateCruiseTaskEvent` shows it
  // again.
  SetActive(PartOfPanel(panel, kGoal), false);
  if (title) SetWord(FindChild<Text>(title, "TaskRoot/TaskContent"), titleContent);
  TriggerEvent::OnExecute();
}

void ShowCruiseTaskEvent::OnUpdate(float elapsed_seconds) {
  if (!CountDown(elapsed_seconds)) return;
  // Looked up again, as the screen may have gone during the countdown, and without
  // `ShowTaskPanel`, which would switch the panel on.
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  SetActive(PartOfPanel(screen ? screen->CuriseTaskObj() : nullptr, kTitle), false);
  // Comes before `Finish`, which can start the following events at once.
  UnRegister();
  Finish();
}

void UpdateCruiseTaskEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  textContent = node.attribute("textContent").value();
  subDetailContent = node.attribute("subDetailContent").value();
  isUpdate = BoolAttribute(node, "isUpdate");
  isFinish = BoolAttribute(node, "isFinish");
}

void UpdateCruiseTaskEvent::OnExecute() {
  const Ref<Node> panel = ShowTaskPanel();
  SetActive(PartOfPanel(panel, kDone), false);
  if (const Ref<Node> goal = PartOfPanel(panel, kGoal)) {
    // Shown anew, so that its animation starts again.
    goal->SetActive(false);
    goal->SetActive(true);
    if (const Ref<Animator> animator = goal->Get<Animator>()) {
      // Being finished outranks being updated: with both flags set `kReachedGoal` plays, with
      // neither `kNewGoal`.
      animator->Play(isFinish ? kReachedGoal : isUpdate ? kUpdatedGoal : kNewGoal);
    }
    SetWord(FindChild<Text>(goal, "TaskText/EveryTaskDetail"), textContent);
  }
  Finish();
}

void HideCruiseTaskEvent::OnExecute() {
  // Nothing is hidden here: the panel and its done part are switched on. The next
  // `UpdateCruiseTaskEvent` switches that part off again.
  SetActive(PartOfPanel(ShowTaskPanel(), kDone), true);
  Finish();
}

void FinishCurCruiseEvent::OnExecute() {
  // The mark is written into the configuration record, through a pointer to const, and not kept in
  // this event. It is set before the refresh below, so that the screen can take it into account.
  if (const Ptr<const CruiseTriggerConfig> roam = CruiseMgr::S().GetCurTriggerConfig()) roam->isFinishStatus = true;
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->RefreshStoryData();
  Finish();
}

}  // namespace game::trigger_cruise
