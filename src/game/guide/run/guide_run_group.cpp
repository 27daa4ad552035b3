/*
 * Walks a group through its steps, ticking at most one step a call. Moves in order and jumps by
 * link both go through StepTo, which exits the old step before it enters the new one, while Stop
 * only exits. Since a step can change or stop the group during its own calls, the code looks at
 * the current step and the stop flag again after them.
 */
#include "game/guide/run/guide_run_group.h"

#include "game/guide/run/guide_run_steps.h"
#include "game/ui/uui_manager.h"

namespace game::guide {

// Keeps a quick second tap from slipping in between one step's lock and the next one's.
constexpr float kStepChangeMaskSeconds = 0.2f;

GuideRunGroup::GuideRunGroup(Shared<const GuideGroup> group, GuideRuner& runner, bool ignore_record)
    : group_(std::move(group)), runner_(runner), ignore_record_(ignore_record) {
  // Empty entries are skipped, so an index counts within steps_ and may differ from the place in
  // the script.
  for (const auto& step : group_->Steps) {
    if (step) steps_.push_back(GuideRunStepBase::Create(*this, *step));
  }
}

GuideRunGroup::~GuideRunGroup() = default;

GuideRunState GuideRunGroup::Tick() {
  if (is_stopped_) return GuideRunState::Failure;
  last_status_ = GuideRunState::Running;
  if (!current_step_) StepTo(0);
  if (TickStep()) last_status_ = GuideRunState::Success;
  return *last_status_;
}

bool GuideRunGroup::TickStep() {
  const auto step = Current();
  if (!step) return true;
  // If a link was followed during the tick, the current step is already another one. Advancing
  // then would skip the target: a jump from step 1 to step 4 would end up at 5.
  if (step->Tick() != GuideRunState::Running && step == Current()) StepTo(*current_step_ + 1);
  return false;
}

void GuideRunGroup::StepTo(size_t index) {
  UUIManager::S().MaskUI(kStepChangeMaskSeconds, /*immediately=*/true);
  const auto left = Current();
  current_step_.reset();
  if (left) left->Exit();
  // The exit may have stopped the group; entering the next step would set it going again.
  if (is_stopped_) return;
  // The index may equal the number of steps. Current then yields null, and the next tick ends the
  // group with success.
  current_step_ = index;
  if (const auto entered = Current()) entered->Enter();
}

void GuideRunGroup::Stop() {
  const auto left = Current();
  // Cleared before the exit, so that a second Stop from within it finds no step to leave again.
  current_step_.reset();
  is_stopped_ = true;
  if (left) left->Exit();
}

bool GuideRunGroup::ActiveLink(std::string_view action_guid, GuideRunState result) {
  // Any result other than Success follows the failure link.
  const auto type = result == GuideRunState::Success ? StepLink::LinkedType::Success : StepLink::LinkedType::Failure;
  const auto link = std::ranges::find_if(
      group_->Links, [&](const StepLink& each) { return each.actionGuid == action_guid && each.typ == type; });
  if (link == group_->Links.end()) return false;
  if (link->toStepGuid == Guid()) {
    Stop();
    return true;
  }
  const size_t target = IndexOf(link->toStepGuid);
  // IndexOf gives the number of steps for an unknown guid. The group then stays where it is.
  if (target == steps_.size()) return false;
  StepTo(target);
  return true;
}

Ptr<GuideRunStepBase> GuideRunGroup::Current() const {
  return current_step_ && *current_step_ < steps_.size() ? steps_[*current_step_].get() : nullptr;
}

Ptr<const GuideRunStepBase> GuideRunGroup::FindStep(std::string_view guid) const {
  const size_t index = IndexOf(guid);
  return index < steps_.size() ? steps_[index].get() : nullptr;
}

Ptr<const GuideRunAction> GuideRunGroup::FindAction(std::string_view guid) const {
  for (const auto& step : steps_) {
    if (const auto action = step->FindAction(guid)) return action;
  }
  return nullptr;
}

size_t GuideRunGroup::IndexOf(std::string_view step_guid) const {
  return std::ranges::find(steps_, step_guid, &GuideRunStepBase::Guid) - steps_.begin();
}

}  // namespace game::guide
