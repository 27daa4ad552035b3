/*
 * Runs one character's tree, one step per Tick, and holds the blackboard through which its nodes
 * pass values on. A node asks for a switch with Chanage or a restart with Break; both are only
 * noted, and take effect when the next Tick begins. Otherwise current_ is ticked until it ends,
 * and then the blocking node or the root is started. Stop may come in the middle of a step, which
 * step_ records so that the rest of the step is skipped. Targets are stored as element indexes and
 * looked up anew at each call.
 */
#include "game/ai/ai_tree_root.h"

#include "game/ai/ai_debuger.h"
#include "game/ai/nodes/built_tree.h"
#include "game/ai/nodes/composite.h"
#include "game/core/log/debuger.h"
#include "game/sim/castle_perception.h"
#include "game/sim/kernel/element_pool.h"

namespace game::ai {

// block_ is taken with the size that tree_ tells, so tree_ must stay declared before it: members
// are initialised in the order of their declaration. nodes_ and kept_ only point into that block.
AITreeRoot::AITreeRoot(Ptr<IAIDebuger> debuger, sim::ITimeSimulater& clock, const Shared<sim::Character>& character,
                       Shared<const BuiltTree> tree, std::string tree_path)
    : clock_(clock),
      character_(character),
      owner_(character.get()),
      tree_(std::move(tree)),
      debuger_(debuger),
      block_(static_cast<std::byte*>(sim::ElementPool::Take(tree_->BlockBytes()))),
      tree_path_(std::move(tree_path)) {
  tree_->MakeBlock(block_);
  nodes_ = block_;
  kept_ = block_ + tree_->KeptOffset();
}

AITreeRoot::~AITreeRoot() {
  // The contents end before the memory goes back to the pool, and Give gets the same size as Take
  // did.
  tree_->EndBlock(block_);
  sim::ElementPool::Give(block_, tree_->BlockBytes());
}

Composite& AITreeRoot::Root() const { return tree_->Root(); }

const Shared<TreeNode>& AITreeRoot::NodeRoot() const { return tree_->Data(); }

void AITreeRoot::Tick() {
  // A node or a callback may drop the last other reference to the tree or its character; these two
  // hold both until the step is over. A Tick from within a step returns at once.
  const auto self = shared_from_this();
  const auto character = Character();
  if (!character || step_ != Step::kNone) return;

  TakePendingSwitch();
  step_ = Step::kUnderWay;
  try {
    TickCurrent();
  } catch (const std::exception& error) {
    // Cleared first, so that the node is stopped outside the step.
    step_ = Step::kNone;
    Debuger::LogErrorFormat("{0}: {1}", ToString(), error.what());
    current_->Stop(*this);
  }
  step_ = Step::kNone;
}

// The switch comes before the restart, so a Break noted together with a Chanage restarts the new
// node and not the old one.
void AITreeRoot::TakePendingSwitch() {
  if (!current_) current_ = &Root();
  if (next_) {
    current_->Stop(*this);
    current_ = std::exchange(next_, nullptr);
    current_->Start(*this);
  }
  if (std::exchange(need_break_, false)) {
    current_->Stop(*this);
    current_->Start(*this);
  }
}

void AITreeRoot::TickCurrent() {
  if (!current_->IsRunning(*this)) current_->Start(*this);
  if (current_->Tick(*this) == RunStatus::Running || IsStepCutShort()) return;

  // Only the end of the root completes the tree. Any other node gives way to the root or, while
  // blocking_ is set, to that node, which thus repeats until ReleaseBlock. It is started here and
  // gets its first tick in the next step.
  if (current_ == &Root()) Complete();
  current_ = blocking_ ? blocking_ : &Root();
  current_->Start(*this);
}

void AITreeRoot::Stop() {
  // Before the first Tick there is no current node, and OnTreeCompleted is not called.
  if (!current_) return;
  const auto self = shared_from_this();
  // Marked before the node is stopped, so that TickCurrent returns afterwards without completing
  // again or starting another node.
  if (step_ == Step::kUnderWay) step_ = Step::kCutShort;
  if (current_->IsUnderWay(*this)) current_->Stop(*this);
  Complete();
}

void AITreeRoot::Complete() {
  // Taken out before the call, so that a callback which stops the tree does not call itself again.
  // A tree without a status counts as failed.
  const CompletedCallback callback = std::exchange(OnTreeCompleted, nullptr);
  const std::optional<RunStatus> status = current_ ? current_->LastStatus(*this) : std::nullopt;
  if (callback) callback(NodeRoot(), status.value_or(RunStatus::Failure), *this);
}

float AITreeRoot::Time() const { return clock_->Now().Time; }

// The last call before the next Tick wins. Without `block`, an earlier blocking node stays in
// force.
void AITreeRoot::Chanage(Composite& cur, bool block) {
  next_ = &cur;
  if (block) blocking_ = &cur;
}

void AITreeRoot::Break() {
  need_break_ = true;
  if (Debuger::NeedLog(LogerType::Debug)) Debuger::Log("Break:" + ToString());
}

Ptr<ITreeDebuger> AITreeRoot::GetDebuger() const { return debuger_; }

// Noting a key again replaces its value but keeps its place in the order.
void AITreeRoot::Attach(const Composite& node, std::string_view key, std::string value) const {
  if (!notes_) notes_ = std::make_unique<decltype(notes_)::element_type>();
  (*notes_)[&node].insert_or_assign(std::string(key), std::move(value));
}

void AITreeRoot::ForgetNotes(const Composite& node) const {
  if (notes_) notes_->erase(&node);
}

void AITreeRoot::DebugVals(const Composite& node,
                           const std::function<void(const std::string&, const std::string&)>& each) const {
  if (!notes_) return;
  const auto found = notes_->find(&node);
  if (found == notes_->end()) return;
  for (const auto& [key, value] : found->second) each(key, value);
}

void AITreeRoot::RemoveKey(std::string_view key) {
  // PlaceOf gives the first key that is not less: with A and C stored, a search for B leads to C.
  // The key itself has to be compared, or C would be erased.
  if (const auto found = PlaceOf(blackboard_, key); found != blackboard_.end() && found->first == key)
    blackboard_.erase(found);
}

void AITreeRoot::SetInt(std::string_view key, int32_t value, bool isGlobal) {
  if (isGlobal) {
    Character()->SetItem(key, value);
  } else {
    Set(key, value);
  }
}

// The blackboard hides the character's item: after SetInt(key, 5, true), a 3 on the blackboard is
// still what comes back. A value of another type throws, and a key found in neither place gives 0.
int32_t AITreeRoot::GetInt(std::string_view key) const {
  if (const std::optional<int32_t> own = TryToGetInt(key)) return *own;
  const std::any& global = Character()->Item(key);
  return global.has_value() ? std::any_cast<int32_t>(global) : 0;
}

void AITreeRoot::Set(std::string_view key, std::optional<Value> value) {
  if (!value) {
    RemoveKey(key);
  } else if (const auto found = PlaceOf(blackboard_, key); found != blackboard_.end() && found->first == key) {
    found->second = *value;
  } else {
    // Inserted where the search ended, which keeps the keys sorted for the next one.
    blackboard_.emplace(found, key, *value);
  }
}

std::optional<AITreeRoot::Value> AITreeRoot::Get(std::string_view key) const {
  const auto found = PlaceOf(blackboard_, key);
  return found == blackboard_.end() || found->first != key ? std::nullopt : std::optional(found->second);
}

template <class Element>
Shared<Element> AITreeRoot::ElementUnder(std::string_view key) const {
  // Asks the tree's own blackboard only, not the character's items. An unset key, an element that
  // is not found and one without a view all give null.
  const std::optional<int32_t> index = TryToGetInt(key);
  const Shared<Element> element = index ? Perception().GetElement<Element>(*index) : nullptr;
  return element && element->ElementView() ? element : nullptr;
}

Shared<sim::Character> AITreeRoot::TryToGetTarget(bool igonreDead) const {
  const auto target = ElementUnder<sim::Character>(TARGET_INDEX);
  if (!target || (igonreDead && target->Dead())) return nullptr;
  return target->MissionID == Character()->MissionID ? target : nullptr;
}

Shared<sim::CastleBuilding> AITreeRoot::TryToGetTargetBuilding() const {
  return ElementUnder<sim::CastleBuilding>(TARGET_BUILDING_INDEX);
}

Shared<sim::CastleRegion> AITreeRoot::TryToGetTargetRegion() const {
  return ElementUnder<sim::CastleRegion>(TARGET_BUILDING_INDEX);
}

// Both lookups read TARGET_BUILDING_INDEX, so the kind of the element decides, with the building
// tried first. The result does not keep the element alive: the Shared that found it ends with this
// call.
std::optional<AITreeRoot::SceneTarget> AITreeRoot::TryToGetTargetSceneView() const {
  if (const auto building = TryToGetTargetBuilding()) return SceneTarget{building.get(), building->ElementView()};
  if (const auto region = TryToGetTargetRegion()) return SceneTarget{region.get(), region->ElementView()};
  return std::nullopt;
}

sim::CastlePerception& AITreeRoot::Perception() const { return *Character()->Per(); }

void AITreeRoot::DisplayBlackbroad(const std::function<void(std::string_view, const std::string&)>& each) const {
  each("ROOT", Root().ToString());
  each("Current", current_ ? current_->ToString() : "");
  for (const auto& [key, value] : blackboard_) {
    each(key, std::visit([](auto number) { return fmt::to_string(number); }, value));
  }
}

std::string AITreeRoot::ToString() const {
  const auto character = Character();
  return fmt::format("Path:{} [{}]", tree_path_, character ? character->ToString() : "");
}

}  // namespace game::ai
