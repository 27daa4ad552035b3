/*
 * Finds the handler for an action of the script and advances its sequence by one value a tick.
 * Start must come before the first Tick, and Stop drops the sequence. Once finished, an action
 * repeats its result without running on.
 */
#include "game/guide/run/guide_run_action.h"

#include "game/core/log/debuger.h"

namespace game::guide {

std::unique_ptr<GuideRunAction> GuideRunAction::Create(Shared<const GuideAction> config) {
  const GuideAction& action = *config;
  const std::string kind = TypeName(typeid(action));
  const auto maker = Registry<GuideHandlerMaker>::Find(kind);
  if (!maker) throw std::runtime_error(TextUtility::Format("No found Handle of:{0}", kind));
  std::unique_ptr<GuideRunAction> handler = maker->make();
  handler->config_ = std::move(config);
  return handler;
}

void GuideRunAction::Start() {
  // Without this, an action entered a second time would return its old result at once.
  last_status_.reset();
  current_ = Execute();
}

void GuideRunAction::Stop() {
  current_ = {};
  FailIfRunning();
}

GuideRunState GuideRunAction::Tick() {
  if (IsFinished()) return *last_status_;
  if (!current_) throw std::logic_error("You Must start it!");
  const bool has_yielded = current_.Next();
  // An empty sequence here means that Stop was called during Next. There is no value left to read,
  // so the result is Failure.
  const bool has_been_stopped = !current_;
  if (!has_yielded && !has_been_stopped) {
    throw std::logic_error("Nothing to run? Somethings gone terribly, terribly wrong!");
  }
  last_status_ = has_been_stopped ? GuideRunState::Failure : current_.Current();
  return *last_status_;
}

void GuideRunAction::DebugLog() const {
  const GuideAction& action = Config();
  Debuger::LogFormat("Action:{0} {1}", action.guid, TypeName(typeid(action)));
}

}  // namespace game::guide
