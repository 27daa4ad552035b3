#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/generator.h"
#include "game/ai/nodes/node_arena.h"
#include "game/ai/nodes/tree_context.h"

namespace game::ai {

// One run of a node: `Running` for as many steps as it takes, then the result. Its locals end when the node stops.
using NodeRun = Generator<RunStatus>;

// A node of a running tree. It is built once, and every `Start` begins a fresh run of it.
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
  std::optional<RunStatus> LastStatus() const { return last_status_; }
  bool IsRunning() const { return last_status_ == RunStatus::Running; }
  bool HasEnded() const { return last_status_ && !IsRunning(); }
  // Running, or inside its first step, or thrown out of that.
  bool IsUnderWay() const { return current_ && stepped_; }

  // Depth first, this node first.
  virtual Ptr<Composite> FindGuid(std::string_view id);
  static Ptr<Composite> FindCompositByGuid(Composite& c, std::string_view guid) { return c.FindGuid(guid); }

  std::string ToString() const;

  // Both are those of the data, which is not copied because every character has its own nodes. Empty without data.
  // What a debugger is told is kept by the tree (`ITreeRoot::Attach`), so that a node takes a cache line.
  std::string_view Guid() const;
  std::string_view Name() const;
  void NameAfter(Shared<const TreeNode> data) { data_ = std::move(data); }

  bool EnableBreakPoint = false;

 private:
  // Beside the flag above, so that the state of a run takes one word.
  bool stepped_ = false;
  std::optional<RunStatus> last_status_;

 protected:
  virtual NodeRun Execute(ITreeRoot& context) = 0;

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

  RunStatus Step(const ITreeRoot& context);

  NodeRun current_;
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
