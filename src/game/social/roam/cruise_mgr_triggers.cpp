// The roam manager's triggers: those of the roam that a quest asked for, updated by the main screen every frame.
#include "game/core/xml/xml_config_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/triggers/cruise_trigger.h"

namespace game {

void CruiseMgr::LoadTrigger(int32_t cruise_id) {
  trigger_config_ = XMLConfigManager::Instance().GetConfigById<CruiseTriggerConfig>(cruise_id);
  if (trigger_config_) trigger_list_ = trigger_config_->GetInitialTriggerLsit();
}

void CruiseMgr::CreateTrigger(int32_t trigger_id) {
  if (!trigger_config_) return;
  if (const Shared<ITrigger> trigger = trigger_config_->GetTriggerById(trigger_id)) trigger_list_.push_back(trigger);
}

void CruiseMgr::ClearTrigger() {
  for (const auto triggers = std::exchange(trigger_list_, {}); const Shared<ITrigger>& trigger : triggers) {
    if (trigger) trigger->Destroy();
  }
}

void CruiseMgr::ForgetFinishedRoams() {
  const auto roams = XMLConfigManager::Instance().GetConfigDict<CruiseTriggerConfig>();
  if (!roams) return;
  for (const auto& [id, roam] : *roams) roam->isFinishStatus = false;
}

// By index, with the length read again: a trigger that one of them arms on the way is verified in the same pass.
void CruiseMgr::UpdateTrigger(float elapsed_seconds) {
  for (size_t i = 0; i < trigger_list_.size(); ++i) {
    const Shared<ITrigger> trigger = trigger_list_[i];
    if (!trigger) continue;
    if (trigger->Verify(elapsed_seconds)) trigger->Execute(elapsed_seconds);
    if (!trigger->IsFinish()) continue;
    trigger->Destroy();
    if (trigger->RepeatTime() == -1 || trigger->RepeatTime() >= 2) {
      trigger->ReSet();
      continue;
    }
    // Its events may have cleared the list, or added to it.
    if (i < trigger_list_.size() && trigger_list_[i] == trigger) {
      trigger_list_.erase(trigger_list_.begin() + static_cast<ptrdiff_t>(i));
      --i;
    }
  }
}

}  // namespace game
