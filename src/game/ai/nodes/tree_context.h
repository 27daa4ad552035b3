#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// What a running node sees of its tree.
class ITreeRoot {
 public:
  virtual ~ITreeRoot() = default;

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
};

}  // namespace game::ai
