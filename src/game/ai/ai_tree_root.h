#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/ai/nodes/tree_context.h"
#include "game/sim/kernel/g_time.h"
#include "game/sim/sim_fwd.h"

namespace game::ai {

// One character's running tree: where its run of each node stands, the blackboard that the nodes share, and which of
// them is being ticked. The nodes themselves are shared with everybody who runs the same tree. Make it with
// MakeShared: it keeps itself and its character alive for the length of a step.
class AITreeRoot final : public ITreeRoot, public std::enable_shared_from_this<AITreeRoot> {
 public:
  using Value = std::variant<int32_t, float>;

 private:
  enum class Step { kNone, kUnderWay, kCutShort };

  // What a step reads of the tree itself, side by side after the block's addresses, so that a step costs the first two
  // or three cache lines of the object.
  Ref<sim::ITimeSimulater> clock_;
  std::weak_ptr<sim::Character> character_;
  Ptr<sim::Character> owner_;
  Ptr<Composite> current_;
  Ptr<Composite> next_;
  Ptr<Composite> blocking_;
  Step step_ = Step::kNone;
  bool need_break_ = false;
  bool is_debug_ = false;
  Shared<const BuiltTree> tree_;
  // The blackboard, in the order of the keys: a tree keeps a handful, and one block holds them all.
  std::vector<std::pair<std::string, Value>> blackboard_;
  // The debug values of the nodes, in the order of noting; made by the first.
  mutable std::unique_ptr<std::unordered_map<const Composite*, tsl::ordered_map<std::string, std::string>>> notes_;

 public:
  static constexpr std::string_view TARGET_INDEX = "T_INDEX";
  static constexpr std::string_view SKILL_KEY = "T_SKILL_KEY";
  static constexpr std::string_view TARGET_BUILDING_INDEX = "T_BUILDING_INDEX";
  static constexpr std::string_view EQUIP_TARGET = "T_EQUIP_PART";

  using CompletedCallback = std::function<void(const Shared<TreeNode>& node, RunStatus status, AITreeRoot& root)>;

  // A building or a block, with its view.
  struct SceneTarget {
    Ref<sim::GObject> element;
    Ref<sim::ISceneView> view;
  };

  AITreeRoot(Ptr<IAIDebuger> debuger, sim::ITimeSimulater& clock, const Shared<sim::Character>& character,
             Shared<const BuiltTree> tree, std::string tree_path);
  AITreeRoot(const AITreeRoot&) = delete;
  AITreeRoot& operator=(const AITreeRoot&) = delete;
  ~AITreeRoot() override;

  // One step. An error of a node is logged, and the current node starts afresh at the next.
  void Tick();
  // Interrupts the tree and completes it. Safe from inside its own step.
  void Stop();
  // Calls `OnTreeCompleted` and forgets it.
  void Complete();

  Composite& Root() const override;
  float Time() const override;
  Shared<sim::Character> UserState() const override { return Character(); }
  void Chanage(Composite& cur, bool block) override;
  void ReleaseBlock() override { blocking_ = nullptr; }
  void Break() override;
  bool IsStepCutShort() const override { return step_ == Step::kCutShort; }
  void RemoveKey(std::string_view key) override;
  void SetInt(std::string_view key, int32_t value, bool isGlobal = false) override;
  int32_t GetInt(std::string_view key) const override;
  std::optional<int32_t> TryToGetInt(std::string_view key) const override { return TryToGet<int32_t>(key); }
  bool IsDebug() const override { return is_debug_; }
  void Attach(const Composite& node, std::string_view key, std::string value) const override;
  void ForgetNotes(const Composite& node) const override;
  void DebugVals(const Composite& node,
                 const std::function<void(const std::string& key, const std::string& value)>& each) const;
  Ptr<ITreeDebuger> GetDebuger() const override;
  void SetIsDebug(bool is_debug) { is_debug_ = is_debug; }

  // The blackboard. Storing none removes the key.
  void Set(std::string_view key, std::optional<Value> value);
  std::optional<Value> Get(std::string_view key) const;
  // Throws if the key holds the other type.
  template <class T>
  std::optional<T> TryToGet(std::string_view key) const {
    const std::optional<Value> value = Get(key);
    return value ? std::optional(std::get<T>(*value)) : std::nullopt;
  }

  // What the blackboard names, if that is still in the state. A character must also be on the same mission.
  Shared<sim::Character> TryToGetTarget(bool igonreDead = true) const;
  Shared<sim::CastleBuilding> TryToGetTargetBuilding() const;
  Shared<sim::CastleRegion> TryToGetTargetRegion() const;
  std::optional<SceneTarget> TryToGetTargetSceneView() const;

  // None once the character is gone.
  Shared<sim::Character> Character() const { return Lock(character_); }
  bool HasCharacter() const { return !character_.expired(); }
  // For a node in a step, which holds the character, or in a stop while `HasCharacter`.
  sim::Character& Owner() const { return *owner_; }
  sim::CastlePerception& Perception() const;
  sim::ITimeSimulater& TimeSimulater() const { return *clock_; }
  const Shared<TreeNode>& NodeRoot() const;
  const std::string& TreePath() const { return tree_path_; }

  void DisplayBlackbroad(const std::function<void(std::string_view key, const std::string& value)>& each) const;
  std::string ToString() const;

  // Called at most once: when the root node first ends, or when the tree is stopped.
  CompletedCallback OnTreeCompleted;

 private:
  void TakePendingSwitch();
  void TickCurrent();
  template <class Element>
  Shared<Element> ElementUnder(std::string_view key) const;

  // Where the blackboard holds the key, or would.
  static auto PlaceOf(auto& blackboard, std::string_view key) {
    return std::ranges::lower_bound(blackboard, key, {},
                                    [](const auto& entry) { return std::string_view(entry.first); });
  }

  Ptr<IAIDebuger> debuger_;
  // The marks and the runs of the nodes, then what the leaves keep: in the element pool, like the tree itself.
  std::byte* block_;
  std::string tree_path_;
};

}  // namespace game::ai
