/*
 * Runs a child node under conditions of time, events or results. Each Execute is a coroutine that
 * starts the child, ticks it once per step while it runs, and yields a status of its own; a status
 * other than Running ends the decorator, since Tick then drops the run. Cool-downs outlast a run
 * because they are kept in the context under the node's guid.
 */
#include "game/ai/nodes/decorators.h"

#include "game/ai/ai_tree_root.h"
#include "game/sim/elements/character.h"

namespace game::ai {
namespace {

using enum RunStatus;

constexpr int32_t kMillisecondsPerSecond = 1000;

NodeList ListOfOne(std::unique_ptr<Composite> child) {
  NodeList list;
  list.push_back(std::move(child));
  return list;
}

float MillisecondsOf(const ITreeRoot& context) { return context.Time() * kMillisecondsPerSecond; }

int32_t MillisecondsFromNow(const ITreeRoot& context, int32_t span) {
  // The sum is made in double, where two 32-bit numbers cannot overflow. At 12.5 seconds a span of
  // 3000 gives 15500.
  return ToInt(static_cast<double>(ToInt(MillisecondsOf(context))) + span);
}

}  // namespace

Decorator::Decorator(std::unique_ptr<Composite> child) : GroupComposite(ListOfOne(std::move(child))) {}

NodeRun Decorator::RepeatUntil(ITreeRoot& context, RunStatus wanted) {
  const Ptr<Composite> child = DecoratedChild();
  // Yielding Failure ends the run, so the lines below are not reached without a child.
  if (!child) co_yield Failure;
  child->Start(context);
  while (child->Tick(context) != wanted) {
    // A child that ended with the other result is started now but first ticked on the next step,
    // which keeps this loop from spinning within one step.
    if (child->HasEnded(context)) child->Start(context);
    co_yield Running;
  }
  co_yield wanted;
}

NodeRun Decorator::Translate(ITreeRoot& context, RunStatus on_success, RunStatus on_failure) {
  const Ptr<Composite> child = DecoratedChild();
  if (!child) co_yield Failure;
  child->Start(context);
  while (child->Tick(context) == Running) co_yield Running;
  co_yield child->LastStatus(context) == Success ? on_success : on_failure;
}

NodeRun DecoratorCdTime::Execute(ITreeRoot& context) {
  const auto end = static_cast<float>(EndOfCoolDown(context));
  while (end > MillisecondsOf(context)) co_yield Node()->Block ? Running : Failure;

  // Set before the child starts, so the cool-down counts from the start of the child and not from
  // its end.
  context.SetInt(Guid(), MillisecondsFromNow(context, Node()->CdTime.Value()));
  DecoratedChild()->Start(context);
  while (true) co_yield DecoratedChild()->Tick(context);
}

int32_t DecoratorCdTime::EndOfCoolDown(ITreeRoot& context) {
  std::optional<int32_t> end = context.TryToGetInt(Guid());
  if (!end) {
    // On the first use noCdFrist makes the span 0, so the child may start at once; otherwise a
    // whole cool-down passes first.
    end = MillisecondsFromNow(context, Node()->noCdFrist ? 0 : Node()->CdTime.Value());
    context.SetInt(Guid(), *end);
  }
  Note(context, "CdNow", *end);
  return *end;
}

NodeRun DecoratorTick::Execute(ITreeRoot& context) {
  const float interval = Node()->CdTime.InSeconds();
  float last = context.Time();
  while (true) {
    while (context.Time() < last + interval) co_yield Running;
    // The interval counts from the start of the child. With an interval of 5 and a child that
    // takes 7, the next run is due as soon as this one is over.
    last = context.Time();
    DecoratedChild()->Start(context);
    while (DecoratedChild()->Tick(context) == Running) co_yield Running;
    co_yield Running;
  }
}

NodeRun DecoratorTickUntilSuccess::Execute(ITreeRoot& context) {
  float last = context.Time();
  do {
    // Without this yield a child that fails at once would be retried for ever within one step, as
    // the clock would not move. It also delays the first try.
    if (context.Time() <= last) co_yield Running;
    last = context.Time();
    DecoratedChild()->Start(context);
    while (DecoratedChild()->Tick(context) == Running) co_yield Running;
  } while (DecoratedChild()->LastStatus(context) != Success);
  co_yield Success;
}

NodeRun DecoratorRiskerEvent::Execute(ITreeRoot& context) {
  bool has_happened = false;
  // Declared after has_happened, so it is destroyed first and the handler cannot outlive the flag
  // it refers to.
  const Object subscription;  // ends with this run
  context.UserState()->OnEvent.Connect(subscription, [this, &has_happened](sim::RiskerEventType type, sim::Character&) {
    if (type == Node()->Event) has_happened = true;
  });
  while (true) {
    // Events raised while the child was running are forgotten here.
    has_happened = false;
    co_yield Running;
    if (!has_happened || !TakeTurn(context)) continue;
    DecoratedChild()->Start(context);
    while (DecoratedChild()->Tick(context) == Running) co_yield Running;
  }
}

bool DecoratorRiskerEvent::TakeTurn(ITreeRoot& context) {
  auto& tree = dynamic_cast<AITreeRoot&>(context);
  const int32_t whole_seconds = Node()->cdTime.Value() / kMillisecondsPerSecond;
  // A cdTime of 2500 counts as 2 whole seconds. With no time stored the last turn counts as 0, so
  // the first is refused until the clock reads 2.
  if (tree.TryToGet<float>(Guid()).value_or(0) + static_cast<float>(whole_seconds) > tree.Time()) return false;
  tree.Set(Guid(), tree.Time());
  return true;
}

NodeRun DecoratonBreakTreeAndRunChild::Execute(ITreeRoot& context) {
  if (!DecoratedChild()) co_yield Failure;
  context.Chanage(*DecoratedChild(), Node()->needBlock);
  co_yield Success;
}

}  // namespace game::ai
