// The bases of actions and conditions, and what they all use.
#pragma once

#include <new>

#include "engine/base/registry.h"
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/tree_node.h"
#include "game/ai/nodes/built_tree.h"
#include "game/ai/nodes/composite.h"
#include "game/sim/castle_perception.h"

namespace game::ai {

// A node that takes its data from the builder. It is a kind of node rather than a second base, so that a leaf has
// one table of virtual functions and so takes no more room than it must.
class ITreeNodeHandle : public Composite {
 public:
  // The data is kept by the node's name (`NameAfter`).
  virtual void SetTreeNode(const Shared<TreeNode>& node) = 0;
};

// A node without children, which works on the character of an AITreeRoot. Anything may be gone by the next step, so a
// run keeps only Refs across a `co_yield`.
//
// Every tree that runs the leaf's tree shares the leaf. What its class keeps across steps, besides the locals of a run,
// is its `State`, of which each tree has its own (`Kept`).
class Leaf : public ITreeNodeHandle {
 public:
  void Stop(ITreeRoot& context) final;

  // Where the builder has placed the leaf's `State` among what a tree keeps.
  void KeepStateAt(uint32_t offset) { kept_offset_ = offset; }

 protected:
  using enum RunStatus;

  virtual NodeRun Run() = 0;
  // Called on every stop, and so perhaps several times for one run. `IsRunning` tells an interruption.
  virtual void OnStop() {}

  // Those of the tree in whose step, or stop, the leaf is.
  AITreeRoot& Tree() const { return *tree_; }
  float Now() const { return tree_->Time(); }
  sim::Character& Owner() const { return tree_->Owner(); }
  sim::ICharacterView& View() const { return *Owner().ElementView(); }
  sim::CastlePerception& Perception() const { return *Owner().Per(); }
  bool IsRunning() const { return Composite::IsRunning(*tree_); }
  template <class State>
  State& Kept() const {
    return *std::launder(reinterpret_cast<State*>(tree_->KeptAt(kept_offset_)));
  }
  sim::IStateView& StateView() const { return *Perception().StateView(); }
  // Both are none unless the character is an adventurer.
  Ptr<sim::IRiskerView> RiskerView() const { return RiskerViewOf(&Owner()); }
  Ptr<const proto::RiskerInfo> Record() const { return RecordOf(&Owner()); }
  static Ptr<sim::IRiskerView> RiskerViewOf(Ptr<sim::Character> character);
  static Ptr<const proto::RiskerInfo> RecordOf(Ptr<sim::Character> character);
  // The view of the target building or block; none if there is none.
  Ref<sim::ISceneView> TargetPlace() const;
  // Whether an element is still in the state and in the scene.
  static bool IsPresent(const auto& element) { return sim::IsEnabled(element) && element->ElementView(); }

  // Plays a magic on the character for the look of it; none if there is no such magic.
  Ref<sim::MagicReleaser> PlayEffect(std::string_view magic_key) const;
  static bool IsPlaying(const Ref<sim::MagicReleaser>& releaser);
  static bool IsStarting(const Ref<sim::MagicReleaser>& releaser);
  // Tells it to complete, if it is still there, and lets go of it.
  static void CompleteAndDrop(Ref<sim::MagicReleaser>& releaser);

  // One step of a part of a run; false once that has its result.
  static bool GoesOn(NodeRun& part) { return part.Next() && part.Current() == Running; }

  template <class... Parts>
  void Note(std::string_view key, const Parts&... parts) {
    Composite::Note(*tree_, key, parts...);
  }

  // A failure, with a note that explains it.
  template <class... Parts>
  RunStatus FailAt(std::string_view key, const Parts&... parts) {
    Note(key, parts...);
    return Failure;
  }
  template <class... Parts>
  RunStatus Fail(const Parts&... reason) {
    return FailAt("failure", reason...);
  }

 private:
  class Binding;

  NodeRun Execute(ITreeRoot& context) final;
  bool Resume(ITreeRoot& context, NodeRun& run) final;

  // Set for as long as the leaf runs or stops in a tree, and set back after, since doing so may stop the same leaf in
  // the tree of another character. The tree's step holds its character, and a stop from outside a step asks the tree
  // whether it is still there.
  Ptr<AITreeRoot> tree_;
  uint32_t kept_offset_ = 0;
};

// The leaf of the data type T.
template <class T, std::derived_from<Leaf> Base = Leaf>
class ActionComposite : public Base {
 public:
  using Data = T;

  void SetTreeNode(const Shared<TreeNode>& node) final {
    if (!node.As<const T>()) throw TreeError("a leaf was given the data of another kind");
    this->NameAfter(node);
  }

  // Kept by the node's name, and so no room of its own.
  const T* Node() const { return static_cast<const T*>(this->NodeData()); }
};

// A leaf that has its result in its first step.
class InstantLeaf : public Leaf {
 protected:
  virtual RunStatus Decide() = 0;

 private:
  NodeRun Run() final;
};

template <class T>
using InstantAction = ActionComposite<T, InstantLeaf>;

// Filed under the name of its data's type.
struct LeafKind {
  std::unique_ptr<Leaf> (*create)(NodeArena& arena);
  // Of the class's `State`; none without one.
  KeptLayout kept;
};

template <class Kind>
void AddLeafKind() {
  LeafKind kind{[](NodeArena& arena) -> std::unique_ptr<Leaf> { return MakeNode<Kind>(arena); }, {}};
  if constexpr (requires { typename Kind::State; }) {
    using State = typename Kind::State;
    static_assert(alignof(State) <= KeptLayout::kAlignment);
    kind.kept = {sizeof(State), [](std::byte* place) { new (place) State(); },
                 [](std::byte* place) { std::launder(reinterpret_cast<State*>(place))->~State(); }};
  }
  Registry<LeafKind>::Add(typeid(typename Kind::Data).name(), kind);
}

}  // namespace game::ai

#define REGISTER_LEAF(Class) AT_STARTUP(::game::ai::AddLeafKind<Class>())
