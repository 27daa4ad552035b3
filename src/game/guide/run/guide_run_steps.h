// The steps of a running group, one class for each kind of step in the script.
#pragma once

#include <memory>
#include <vector>

#include "game/guide/run/guide_run_action.h"

namespace game::guide {

class GuideRunGroup;

class GuideRunStepBase : public Object, public IRunAble {
 public:
  // Throws if one of the step's actions has no handler.
  static std::unique_ptr<GuideRunStepBase> Create(GuideRunGroup& group, const GuideStep& step);

  explicit GuideRunStepBase(GuideRunGroup& group) : group_(group) {}

  virtual const std::string& Guid() const = 0;
  virtual void Enter() {}
  virtual void Exit() { FailIfRunning(); }
  virtual Ptr<const GuideRunAction> FindAction(std::string_view /*guid*/) const { return nullptr; }

 protected:
  GuideRunGroup& Group() const { return group_; }

 private:
  GuideRunGroup& group_;
};

template <std::derived_from<GuideStep> T>
class GuideRunStep : public GuideRunStepBase {
 public:
  GuideRunStep(GuideRunGroup& group, const T& step) : GuideRunStepBase(group), step_(step) {}

  const T& Step() const { return step_; }
  const std::string& Guid() const final { return step_.guid; }

 private:
  const T& step_;
};

class GuideStartStepRunImpl : public GuideRunStep<GuideStartStep> {
 public:
  using GuideRunStep::GuideRunStep;
  GuideRunState Tick() override;
};

// Ends a tick after its last action, or at once when a link is taken or an action throws.
class GuideActionStepRunImpl : public GuideRunStep<GuideActionStep> {
 public:
  GuideActionStepRunImpl(GuideRunGroup& group, const GuideActionStep& step);

  void Enter() override;
  void Exit() override;
  GuideRunState Tick() override;
  Ptr<const GuideRunAction> FindAction(std::string_view guid) const override;

 private:
  GuideRunState TickActions();

  std::vector<std::unique_ptr<GuideRunAction>> actions_;
  bool has_failed_to_start_ = false;
};

// Waits for the server to take the group's record, and on leaving lets the next group start.
class GuideEndStepRunImpl : public GuideRunStep<GuideEndStep> {
 public:
  using GuideRunStep::GuideRunStep;

  void Enter() override;
  void Exit() override;
  GuideRunState Tick() override;

 private:
  bool is_request_ = false;
};

}  // namespace game::guide
