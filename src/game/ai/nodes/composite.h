#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/ai/nodes/node_arena.h"
#include "game/ai/nodes/tree_context.h"

namespace game::ai {

// A node of a built tree, which every character that runs the tree shares. It changes no more once the tree is
// built: where a character's run of it stands is in that character's tree (`ITreeRoot::StateOf`), and every `Start`
// begins a fresh run there.
class Composite {
 public:
  Composite() = default;
  Composite(const Composite&) = delete;
  Composite& operator=(const Composite&) = delete;
  virtual ~Composite() = default;

  // The nodes of a tree that is being built share the blocks of its arena (`new (arena) Sequence(...)`).
  static void* operator new(size_t size) { return NodeArena::PlaceAlone(size); }
  static void* operator new(size_t size, NodeArena& arena) { return arena.Place(size); }
  static void operator delete(void* memory) noexcept { NodeArena::Free(memory); }
  static void operator delete(void* memory, NodeArena&) noexcept { NodeArena::Free(memory); }

  // Drops the run that there was, without stopping it.
  void Start(ITreeRoot& context);
  // One step. A node that ends stops itself, and from then on answers its result again.
  RunStatus Tick(ITreeRoot& context);
  // Safe in any state, and any number of times. An interrupted node has failed.
  virtual void Stop(ITreeRoot& context);

  // None from `Start` until the first step is over.
  std::optional<RunStatus> LastStatus(const ITreeRoot& context) const { return MarksIn(context).LastStatus(); }
  bool IsRunning(const ITreeRoot& context) const { return LastStatus(context) == RunStatus::Running; }
  bool HasEnded(const ITreeRoot& context) const {
    const std::optional<RunStatus> status = LastStatus(context);
    return status && status != RunStatus::Running;
  }
  // Running, or inside its first step, or thrown out of that.
  bool IsUnderWay(const ITreeRoot& context) const { return MarksIn(context).stepped && RunIn(context); }

  // Depth first, this node first.
  virtual Ptr<Composite> FindGuid(std::string_view id);
  static Ptr<Composite> FindCompositByGuid(Composite& c, std::string_view guid) { return c.FindGuid(guid); }

  std::string ToString() const;

  // Both are those of the data. Empty without data.
  std::string_view Guid() const;
  std::string_view Name() const;
  void NameAfter(Shared<const TreeNode> data) { data_ = std::move(data); }

  // The place of its run and marks among those of its tree, given once by the builder by the node's number.
  void PlaceStateAt(uint32_t index) {
    slot_ = static_cast<uint8_t>(NodeLayout::SlotOf(index));
    line_ = NodeLayout::LineOf(index);
  }

  // For every tree that runs the node.
  bool EnableBreakPoint = false;

 private:
  uint8_t slot_ = 0;
  uint32_t line_ = 0;

 protected:
  virtual NodeRun Execute(ITreeRoot& context) = 0;
  // One step of the run; false once it has given its last value.
  virtual bool Resume(ITreeRoot& context, NodeRun& run);

  NodeRun& RunIn(const ITreeRoot& context) const { return context.RunOf(line_, slot_); }
  NodeMarks& MarksIn(const ITreeRoot& context) const { return context.MarksOf(line_, slot_); }
  // None without data.
  const TreeNode* NodeData() const { return data_.get(); }

  // Attaches a value while the tree is being debugged, and costs nothing otherwise.
  template <class First, class... Rest>
  void Note(const ITreeRoot& context, std::string_view key, const First& first, const Rest&... rest) {
    if (context.IsDebug()) context.Attach(*this, key, (NoteText(first) + ... + NoteText(rest)));
  }

 private:
  template <class T>
  static std::string NoteText(const T& value) {
    if constexpr (requires { value.ToString(); }) {
      return value.ToString();
    } else {
      return fmt::to_string(value);
    }
  }

  RunStatus Step(ITreeRoot& context, NodeRun& run, NodeMarks& marks);

  Shared<const TreeNode> data_;
};

// A node of a tree that is being built, placed in the tree's arena.
template <std::derived_from<Composite> T, class... Args>
std::unique_ptr<T> MakeNode(NodeArena& arena, Args&&... args) {
  static_assert(alignof(T) <= NodeArena::kAlignment);
  return std::unique_ptr<T>(new (arena) T(std::forward<Args>(args)...));
}

inline RunStatus SuccessIf(bool holds) { return holds ? RunStatus::Success : RunStatus::Failure; }

}  // namespace game::ai
