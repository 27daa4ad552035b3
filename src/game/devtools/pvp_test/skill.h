#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/devtools/pvp_test/char_controller.h"

namespace game::test_pvp {

enum class SkillNodeState { kStart, kRunning, kFail, kSuccess };

// One phase of a skill. It starts in one frame, runs for at least one more and finishes in the next.
class SkillNode {
 public:
  virtual ~SkillNode() = default;
  virtual void start(CharController& fighter);
  virtual void update(CharController& fighter, float frame_seconds);
  virtual void fail(CharController&) {}
  virtual void success(CharController&) {}
  virtual void reset() { state = SkillNodeState::kStart; }

  SkillNodeState state = SkillNodeState::kStart;
};

// A phase that plays an animation state for a while.
class SkillNodeDuration : public SkillNode {
 public:
  SkillNodeDuration(std::string_view animation, int interval) : animation_(animation), interval_(interval) {}

  void start(CharController& fighter) override;
  void update(CharController& fighter, float frame_seconds) override;

  std::optional<FpsController> fps_duration;

 private:
  std::string_view animation_;
  int interval_;
};

class SkillNodeSing : public SkillNodeDuration {
 public:
  SkillNodeSing() : SkillNodeDuration("Sing", 3000) {}
};

// Launches the fire ball as the cast ends.
class SkillNodeCast : public SkillNodeDuration {
 public:
  SkillNodeCast() : SkillNodeDuration("Cast", 500) {}
  void success(CharController& fighter) override;
};

class SkillNodeReady : public SkillNodeDuration {
 public:
  SkillNodeReady() : SkillNodeDuration("Sing", 500) {}
};

class SkillNodeNormalAttack : public SkillNodeDuration {
 public:
  SkillNodeNormalAttack() : SkillNodeDuration("Attack", 1000) {}
};

// Phases run one after the other; the skill fails with the first that fails.
class Skill {
 public:
  virtual ~Skill() = default;
  // Builds the phases; called once, after construction.
  virtual void init();

  int start(CharController& fighter);
  int update(CharController& fighter, float frame_seconds);
  void addNode(std::unique_ptr<SkillNode> node) { nodes_.push_back(std::move(node)); }
  SkillNodeState state() const { return state_; }
  const std::vector<std::unique_ptr<SkillNode>>& nodes() const { return nodes_; }

 private:
  std::vector<std::unique_ptr<SkillNode>> nodes_;
  size_t cur_node_ = 0;
  SkillNodeState state_ = SkillNodeState::kStart;
};

class SkillNormalAttack : public Skill {
 public:
  void init() override;
};

// Sings, casts, and launches a fire ball.
class SkillFireBall : public Skill {
 public:
  void init() override;
};

// A skill of that kind, made and initialised.
template <class Kind>
std::unique_ptr<Skill> MakeSkill() {
  auto skill = std::make_unique<Kind>();
  skill->init();
  return skill;
}

}  // namespace game::test_pvp
