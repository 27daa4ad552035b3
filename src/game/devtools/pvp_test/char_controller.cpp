/*
 * Holds one fighter's skills, attack timer and projectile launch, together with the turning and
 * arrival helpers that the projectile shares. OnStart prepares the skills and enters the idle
 * state; after that, OnUpdate hands each frame to the shared state machine.
 */
#include "game/devtools/pvp_test/char_controller.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/devtools/pvp_test/bullet.h"
#include "game/devtools/pvp_test/skill.h"
#include "game/devtools/pvp_test/state_machine.h"

namespace game::test_pvp {
namespace {

constexpr float kTurnRate = 10;
// Squared lengths are compared in thousandths, as whole numbers.
constexpr float kThousandths = 1000;
constexpr Vec3 kShoulderHeight{0, 1, 0};

}  // namespace

REGISTER_COMPONENT(CharController);

// Fractions are lost on each call: a frame of 0.0167 s counts as 16 ms.
int WholeMilliseconds(float seconds) { return ToInt(seconds * 1000); }

void FpsController::update(float frame_seconds) { elapse += WholeMilliseconds(frame_seconds); }

int FpsController::use() {
  if (elapse < interval_) return -1;
  // Time beyond the interval is dropped: 2016 against 2000 starts again from 0, not 16.
  elapse = 0;
  return 0;
}

void TurnToward(Node& node, Vec3 direction, float frame_seconds) {
  if (ToInt(glm::dot(direction, direction) * kThousandths) == 0) return;
  const Quat wanted = LookRotation(direction, node.Up());
  // A frame of 0.02 s gives 0.2, a fifth of the turn still left, so the turning slows as it nears
  // the direction.
  node.SetRotation(Slerp(node.Rotation(), wanted, frame_seconds * kTurnRate));
}

bool HasArrived(Vec3 from, Vec3 to, Vec3 now) {
  const float whole = glm::dot(to - from, to - from), gone = glm::dot(now - from, now - from);
  // Compares squared distances from the start, so overshooting counts too: for a target 3 away,
  // 3.1 gives 9.61 against 9 and has arrived, 2.9 gives 8.41 and has not. The relative tolerance
  // absorbs rounding.
  return whole < gone || std::abs(whole - gone) <= 1e-6f * std::max(std::abs(whole), std::abs(gone));
}

CharController::CharController() : cur_state_(StateType::kNone) {}
// Defined here, where Skill is a complete type, as the unique_ptr members need for deletion.
CharController::~CharController() = default;

void CharController::OnStart() {
  animator_ = GetNode().GetInTree<Animator>();
  skill_id = 0;
  fps_attack_ = FpsController(kAttackCooldown);
  skill_normal_attack_ = MakeSkill<SkillNormalAttack>();
  skill_fire_ball_ = MakeSkill<SkillFireBall>();
  // Comes after the skills are made, since curSkill dereferences them.
  StateMachine::I().change_state(*this, StateType::kIdle);
  targetPos = Vec3(0);
}

void CharController::OnUpdate() {
  if (!skill_normal_attack_) return;
  StateMachine::I().update(*this, Time::Delta());
}

Skill& CharController::curSkill() const { return skill_id != 0 ? *skill_fire_ball_ : *skill_normal_attack_; }

int CharController::lookat(Vec3 point) {
  TurnToward(GetNode(), point - GetNode().Position(), Time::Delta());
  return 0;
}

void CharController::castFireBall(Ref<Node> target) {
  if (!target || !bullet) return;  // the target was destroyed meanwhile: there is nothing to fly at
  const Ref<Node> copy = bullet->Clone(GetNode().Position() + kShoulderHeight, Quat(1, 0, 0, 0));
  // Set before the copy is activated, because a Bullet that updates without a target destroys
  // itself.
  if (const Ref<Bullet> flight = copy->Get<Bullet>()) flight->target = target;
  copy->SetActive(true);
}

}  // namespace game::test_pvp
