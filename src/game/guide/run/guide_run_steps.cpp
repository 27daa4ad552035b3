/*
 * Carries the steps of a group from their script description to a result. A factory matches the
 * type of the script step with a run class, whose Enter starts the work, Tick reports on it and
 * Exit ends it. An action step drives its actions until they finish or a link takes over; an end
 * step waits for the reply to its record. They reach the stop flag, the record and the runner
 * through their group.
 */
#include "game/guide/run/guide_run_steps.h"

#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_group.h"

namespace game::guide {
namespace {

void ReportMilestone(int32_t record) {
  constexpr int32_t kFirstRecord = 1, kGraduationRecord = 1010;
  if (record == kFirstRecord) SDKManager::S().SendAFEventByName("start_tutorial");
  if (record == kGraduationRecord) SDKManager::S().SendAFEventByName("af_tutorial");
}

}  // namespace

std::unique_ptr<GuideRunStepBase> GuideRunStepBase::Create(GuideRunGroup& group, const GuideStep& step) {
  if (const auto* start = dynamic_cast<const GuideStartStep*>(&step)) {
    return std::make_unique<GuideStartStepRunImpl>(group, *start);
  }
  if (const auto* end = dynamic_cast<const GuideEndStep*>(&step)) {
    return std::make_unique<GuideEndStepRunImpl>(group, *end);
  }
  // The cast to a reference throws std::bad_cast for a step of any other kind, so no null step
  // comes back from here.
  return std::make_unique<GuideActionStepRunImpl>(group, dynamic_cast<const GuideActionStep&>(step));
}

GuideRunState GuideStartStepRunImpl::Tick() {
  last_status_ = GuideRunState::Success;
  return *last_status_;
}

GuideActionStepRunImpl::GuideActionStepRunImpl(GuideRunGroup& group, const GuideActionStep& step)
    : GuideRunStep(group, step) {
  for (const auto& action : step.Actions) actions_.push_back(GuideRunAction::Create(action));
}

void GuideActionStepRunImpl::Enter() {
  has_failed_to_start_ = !Guarded("the start of a tutorial action", [&] {
    for (const auto& action : actions_) {
      // Starting one action can stop the group, so the flag is read again before each start.
      if (!Group().IsStopped()) action->Start();
    }
  });
  UAppliaction::S().RequestGuideLog(Guid());
}

void GuideActionStepRunImpl::Exit() {
  for (const auto& action : actions_) {
    // Guarded one by one, so that an action that fails to stop doesn't keep the later ones from
    // being stopped.
    if (!Guarded("the end of a tutorial action", [&] { action->Stop(); })) last_status_ = GuideRunState::Failure;
  }
  GuideRunStep::Exit();
}

GuideRunState GuideActionStepRunImpl::Tick() {
  // Stays Failure when TickActions throws before it has returned a value.
  GuideRunState result = GuideRunState::Failure;
  if (has_failed_to_start_ || !Guarded("a tutorial action", [&] { result = TickActions(); })) last_status_ = result;
  return result;
}

GuideRunState GuideActionStepRunImpl::TickActions() {
  GuideRunState status = GuideRunState::Success;
  for (const auto& action : actions_) {
    if (action->IsFinished()) continue;
    const GuideRunState result = action->Tick();
    if (Group().IsStopped()) return GuideRunState::Failure;
    if (result != GuideRunState::Running && Group().ActiveLink(action->Config().guid, result)) {
      return GuideRunState::Success;
    }
    // Reached also by an action that ended just now without a link: if the last one ends in frame
    // 5, Success comes in frame 6.
    status = GuideRunState::Running;
  }
  last_status_ = status;
  return status;
}

Ptr<const GuideRunAction> GuideActionStepRunImpl::FindAction(std::string_view guid) const {
  const auto found = std::ranges::find_if(actions_, [&](const auto& action) { return action->Config().guid == guid; });
  return found == actions_.end() ? nullptr : found->get();
}

void GuideEndStepRunImpl::Enter() {
  const int32_t record = Group().RecordId();
  if (Group().IgnoreRecord() || record < 0) return;
  // Set before the request goes out, so that a reply arriving during the call is not overwritten
  // and Tick can leave Running.
  is_request_ = true;
  GuideRuner& runner = Group().Runner();
  runner.SendRecord(record, [step = Ref(this), runner = Ref(runner), record](bool is_accepted) {
    // A refusal clears it too: the step then succeeds, but the record is not added.
    if (step) step->is_request_ = false;
    if (!is_accepted) return;
    runner->CompleteOldRecordID(record);
    GuideRuner::AddRecord(record);
    ReportMilestone(record);
  });
}

void GuideEndStepRunImpl::Exit() {
  GuideRunStep::Exit();
  if (Group().IgnoreRecord()) return;
  if (Step().eventType == TGuideEventType::NextStep) Group().Runner().FireEvent(TGuideEventType::NextStep);
  Group().Runner().FireEvent(TGuideEventType::SeqNextStep, {Group().RecordId()});
}

GuideRunState GuideEndStepRunImpl::Tick() {
  last_status_ = is_request_ ? GuideRunState::Running : GuideRunState::Success;
  return *last_status_;
}

}  // namespace game::guide
