// The base of what carries out an action of the script. A handler is registered by one line:
//
//   class WaitForDawnActionImpl : public GuildRunActionCompoiste<WaitForDawnAction> {
//     GuideSequence Execute() override {
//       while (Hour() < Action().hour) co_yield GuideRunState::Running;
//       co_yield GuideRunState::Success;
//     }
//   };
//   HANDLE_ACTION(WaitForDawnActionImpl);
#pragma once

#include <memory>

#include "engine/base/generator.h"
#include "engine/base/registry.h"
#include "game/core/text/type_name.h"
#include "game/guide/guide_script.h"
#include "game/guide/run/guide_run_state.h"

namespace game::guide {

// Yields Running to wait for a frame, and ends by yielding Success or Failure.
using GuideSequence = Generator<GuideRunState>;

// It is started whenever its step is entered, and stopped whenever that is left: what it switches on, it switches off
// in `Stop`. An override calls the base first.
class GuideRunAction : public Object, public IRunAble {
 public:
  // The handler of exactly that class of action. Throws if there is none.
  static std::unique_ptr<GuideRunAction> Create(Shared<const GuideAction> config);

  virtual void Start();
  virtual void Stop();
  GuideRunState Tick() override;

  bool IsFinished() const { return last_status_ && last_status_ != GuideRunState::Running; }
  const GuideAction& Config() const { return *config_; }

 protected:
  virtual GuideSequence Execute() = 0;
  void DebugLog() const;

 private:
  Shared<const GuideAction> config_;
  GuideSequence current_;
};

template <std::derived_from<GuideAction> T>
class GuildRunActionCompoiste : public GuideRunAction {
 public:
  using HandleType = T;
  const T& Action() const { return static_cast<const T&>(Config()); }
};

// In a Registry, by the name of the action's class.
struct GuideHandlerMaker {
  std::unique_ptr<GuideRunAction> (*make)();
};

template <std::derived_from<GuideRunAction> Handler>
void RegisterGuideHandler() {
  const auto make = []() -> std::unique_ptr<GuideRunAction> { return std::make_unique<Handler>(); };
  Registry<GuideHandlerMaker>::Add(TypeName(typeid(typename Handler::HandleType)), {make});
}

}  // namespace game::guide

#define HANDLE_ACTION(Handler) AT_STARTUP(::game::guide::RegisterGuideHandler<Handler>())
