#pragma once

#include <cstddef>
#include <cstdint>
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

// Where one character's run of one node stands. The nodes themselves are shared by everybody who runs their tree.
struct NodeState {
  NodeRun run;
  // None from `Start` until the first step is over.
  std::optional<RunStatus> last_status;
  // Inside its first step, or past it.
  bool stepped = false;
  // Started at least once in this tree.
  bool started = false;
};

// What a running node sees of its tree.
class ITreeRoot {
 public:
  virtual ~ITreeRoot() = default;

  // The state of the node with that index, and the bytes at that offset of what leaves keep across steps.
  NodeState& StateOf(uint32_t index) const { return states_[index]; }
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
  NodeState* states_ = nullptr;
  std::byte* kept_ = nullptr;
};

}  // namespace game::ai
