#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/generator.h"
#include "game/ai/ai_fwd.h"
#include "game/core/prelude.h"

namespace game::sim {
class Character;
}

namespace game::ai {

// Told when a node with a break point starts.
class ITreeDebuger {
 public:
  virtual ~ITreeDebuger() = default;

  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

// One run of a node: `Running` for as many steps as it takes, then the result. Its locals end when the node stops.
using NodeRun = Generator<RunStatus>;

// Where one character's run of one node stands, beside the run itself. It takes a byte, so that the marks of several
// nodes and their runs share a cache line (`NodeLayout`). The nodes themselves are shared by everybody who runs their
// tree.
struct NodeMarks {
  // None from `Start` until the first step is over.
  std::optional<RunStatus> LastStatus() const {
    return last == 0 ? std::nullopt : std::optional(static_cast<RunStatus>(last - 1));
  }
  void SetLastStatus(RunStatus status) { last = static_cast<uint8_t>(static_cast<uint8_t>(status) + 1); }

  // None, or the status after 1.
  uint8_t last : 2 = 0;
  // Inside its first step, or past it.
  bool stepped : 1 = false;
  // Started at least once in this tree.
  bool started : 1 = false;
};
static_assert(sizeof(NodeMarks) == 1);

// Where the marks and the runs of a tree's nodes lie in the block of a running tree, which starts on a cache line:
// seven nodes to a line, their marks first and then their runs. So a node's run and marks share a line, a step through
// a tree of 60 nodes reads nine lines, and one that goes on with a running leaf reads only the line of that leaf and
// of those above it, which the builder numbers next to it.
struct NodeLayout {
  static constexpr size_t kLine = 64;
  static constexpr uint32_t kPerLine = kLine / (sizeof(NodeRun) + sizeof(NodeMarks));
  static constexpr size_t kRunsAt = kLine - kPerLine * sizeof(NodeRun);
  static_assert(kPerLine * sizeof(NodeMarks) <= kRunsAt);

  static constexpr size_t BytesFor(uint32_t count) { return (count + kPerLine - 1) / kPerLine * kLine; }
  // Where the node with that index lies: the offset of its line, and its place in that line.
  static constexpr uint32_t LineOf(uint32_t index) { return index / kPerLine * kLine; }
  static constexpr uint32_t SlotOf(uint32_t index) { return index % kPerLine; }
  static constexpr size_t MarksAt(uint32_t line, uint32_t slot) { return line + slot; }
  static constexpr size_t RunAt(uint32_t line, uint32_t slot) { return line + kRunsAt + slot * sizeof(NodeRun); }
};

// What a running node sees of its tree.
class ITreeRoot {
 public:
  virtual ~ITreeRoot() = default;

  // The run and the marks of the node at that place (`NodeLayout`), and the bytes at that offset of what leaves keep
  // across steps.
  NodeRun& RunOf(uint32_t line, uint32_t slot) const {
    return *std::launder(reinterpret_cast<NodeRun*>(nodes_ + NodeLayout::RunAt(line, slot)));
  }
  NodeMarks& MarksOf(uint32_t line, uint32_t slot) const {
    return *std::launder(reinterpret_cast<NodeMarks*>(nodes_ + NodeLayout::MarksAt(line, slot)));
  }
  std::byte* KeptAt(uint32_t offset) const { return kept_ + offset; }

  virtual Composite& Root() const = 0;
  // Of the simulation, in seconds.
  virtual float Time() const = 0;
  // Whom the tree acts for.
  virtual Shared<sim::Character> UserState() const = 0;

  // Makes `cur` the current node at the next step. With `block` the tree returns to it until `ReleaseBlock`.
  virtual void Chanage(Composite& cur, bool block) = 0;
  virtual void ReleaseBlock() = 0;
  // Restarts the current node at the next step.
  virtual void Break() = 0;
  // Whether the tree was stopped from inside the step that is under way; no node does any more work then.
  virtual bool IsStepCutShort() const = 0;

  virtual void RemoveKey(std::string_view key) = 0;
  // A global value goes to the character, and so outlives the tree.
  virtual void SetInt(std::string_view key, int32_t value, bool isGlobal = false) = 0;
  // From the blackboard, else from the character, else 0.
  virtual int32_t GetInt(std::string_view key) const = 0;
  // From the blackboard alone.
  virtual std::optional<int32_t> TryToGetInt(std::string_view key) const = 0;

  // Whether nodes record their debug values.
  virtual bool IsDebug() const = 0;
  // A value that the node noted for a debugger in its run, kept until it starts again.
  virtual void Attach(const Composite& node, std::string_view key, std::string value) const = 0;
  virtual void ForgetNotes(const Composite& node) const = 0;
  virtual Ptr<ITreeDebuger> GetDebuger() const = 0;

 protected:
  // Of the tree's own block.
  std::byte* nodes_ = nullptr;
  std::byte* kept_ = nullptr;
};

}  // namespace game::ai
