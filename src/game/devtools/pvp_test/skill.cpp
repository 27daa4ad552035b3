/*
 * Runs a fighter's skill as a row of phases, advanced one call at a time. Skill::update looks at
 * the current node's state and calls one of its four hooks; the nodes change their own state, and
 * the skill moves on when it sees success. Skill::start has to come before each new use, because
 * it rewinds the nodes and clears the finished state.
 */
#include "game/devtools/pvp_test/skill.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace game::test_pvp {
namespace {

constexpr float kFade = 0.1f;
constexpr int kDefaultDuration = 1000;

void CrossFade(CharController& fighter, std::string_view state) {
  if (const Ref<Animator> animator = fighter.getAnimator()) animator->CrossFade(state, kFade);
}

}  // namespace

void SkillNode::start(CharController&) { state = SkillNodeState::kRunning; }

void SkillNode::update(CharController&, float) { state = SkillNodeState::kSuccess; }

void SkillNodeDuration::start(CharController& fighter) {
  state = SkillNodeState::kRunning;
  fps_duration.emplace(kDefaultDuration);
  CrossFade(fighter, "Attack");
  fps_duration->elapse = 0;
  CrossFade(fighter, animation_);
  fps_duration->set_interval(interval_);
}

void SkillNodeDuration::update(CharController&, float frame_seconds) {
  if (state != SkillNodeState::kRunning || !fps_duration) return;
  fps_duration->update(frame_seconds);
  if (fps_duration->elapse < fps_duration->interval()) return;
  fps_duration->elapse = 0;
  state = SkillNodeState::kSuccess;
}

void SkillNodeCast::success(CharController& fighter) {
  // Without a target the ball is still launched, with a null node.
  fighter.castFireBall(fighter.targetChar ? Ref<Node>(&fighter.targetChar->GetNode()) : nullptr);
}

void Skill::init() {
  nodes_.clear();
  cur_node_ = 0;
}

int Skill::start(CharController&) {
  cur_node_ = 0;
  state_ = SkillNodeState::kStart;
  for (const auto& node : nodes_) node->reset();
  return 0;
}

// At most one hook runs per call, so changing phases takes calls of its own. With two nodes, the
// call that sees the first succeed only runs success() and raises cur_node_ to 1; the second node
// starts on the next call. After the last, cur_node_ equals the node count and the skill itself
// succeeds, which later calls leave untouched.
int Skill::update(CharController& fighter, float frame_seconds) {
  if (state_ == SkillNodeState::kFail || state_ == SkillNodeState::kSuccess) return 0;
  if (state_ == SkillNodeState::kStart) state_ = SkillNodeState::kRunning;
  if (cur_node_ >= nodes_.size()) return 0;
  SkillNode& node = *nodes_[cur_node_];
  switch (node.state) {
    case SkillNodeState::kStart:
      node.start(fighter);
      break;
    case SkillNodeState::kRunning:
      node.update(fighter, frame_seconds);
      break;
    case SkillNodeState::kFail:
      node.fail(fighter);
      state_ = SkillNodeState::kFail;
      break;
    case SkillNodeState::kSuccess:
      node.success(fighter);
      if (++cur_node_ == nodes_.size()) state_ = SkillNodeState::kSuccess;
      break;
  }
  return 0;
}

void SkillNormalAttack::init() {
  Skill::init();
  addNode(std::make_unique<SkillNodeNormalAttack>());
}

void SkillFireBall::init() {
  Skill::init();
  addNode(std::make_unique<SkillNodeSing>());
  addNode(std::make_unique<SkillNodeCast>());
}

}  // namespace game::test_pvp
