#pragma once

#include <memory>
#include <vector>

#include "game/guide/guide_script.h"
#include "game/guide/run/guide_run_state.h"

namespace game::guide {

class GuideRunAction;
class GuideRunStepBase;
class GuideRuner;

// A group of the script while it runs. It takes its steps in order, except where a link jumps, and ends a tick after
// the last.
class GuideRunGroup : public IRunAble {
 public:
  // Throws if an action has no handler. With `ignore_record`, its end is neither recorded nor announced.
  GuideRunGroup(Shared<const GuideGroup> group, GuideRuner& runner, bool ignore_record);
  ~GuideRunGroup() override;

  GuideRunState Tick() override;
  // Leaves the current step; the next tick fails.
  void Stop();
  // Follows the link from that action for that result. False if there is none, or it leads nowhere.
  bool ActiveLink(std::string_view action_guid, GuideRunState result);

  const std::string& Guid() const { return group_->guid; }
  int32_t RecordId() const { return group_->RecordId; }
  bool IgnoreRecord() const { return ignore_record_; }
  bool IsStopped() const { return is_stopped_; }
  GuideRuner& Runner() const { return runner_; }
  Ptr<GuideRunStepBase> Current() const;
  Ptr<const GuideRunStepBase> FindStep(std::string_view guid) const;
  Ptr<const GuideRunAction> FindAction(std::string_view guid) const;

 private:
  // True when no step is left.
  bool TickStep();
  void StepTo(size_t index);
  size_t IndexOf(std::string_view step_guid) const;

  Shared<const GuideGroup> group_;
  GuideRuner& runner_;
  bool ignore_record_;
  std::vector<std::unique_ptr<GuideRunStepBase>> steps_;
  // None before the first tick, between two steps, and once stopped.
  std::optional<size_t> current_step_;
  bool is_stopped_ = false;
};

}  // namespace game::guide
