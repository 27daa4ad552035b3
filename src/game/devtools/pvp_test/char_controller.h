#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game::test_pvp {

class Skill;
enum class StateType;

// Counts whole milliseconds of frame time towards an interval.
class FpsController {
 public:
  explicit FpsController(int interval) : interval_(interval) {}

  void update(float frame_seconds);
  // -1 while the interval has not passed; otherwise starts counting again and gives 0.
  int use();
  void reset() { elapse = 0; }

  int interval() const { return interval_; }
  void set_interval(int interval) { interval_ = interval; }

  int elapse = 0;

 private:
  int interval_;
};

// Frame time in milliseconds, truncated toward zero.
int WholeMilliseconds(float seconds);

// Turns `node` toward `direction` by the part of the way that the frame time gives; a direction shorter than about
// 0.03 units turns nothing.
void TurnToward(Node& node, Vec3 direction, float frame_seconds);

// Whether a move from `from` has reached or passed `to`, now that it stands at `now`.
bool HasArrived(Vec3 from, Vec3 to, Vec3 now);

// One fighter of the fight test: it walks, runs, chases and attacks as the state machine tells it. It has no hit
// points: it shows movement, facing, animation and projectiles, nothing more.
class CharController : public Component {
 public:
  static constexpr int kAttackCooldown = 2000;
  static constexpr float kNormalRange = 2, kFireBallRange = 30;

  CharController();
  ~CharController() override;

  void OnStart() override;
  void OnUpdate() override;

  // Turns toward the point by a step of this frame.
  int lookat(Vec3 point);
  // Launches the fire ball at the target.
  void castFireBall(Ref<Node> target);

  StateType curState() const { return cur_state_; }
  void set_cur_state(StateType state) { cur_state_ = state; }
  Node& mt() { return GetNode(); }
  Ref<Animator> getAnimator() const { return animator_; }
  Skill& curSkill() const;
  // Squared distance within which the current skill is released.
  float skillRange() const { return skill_id != 0 ? kFireBallRange : kNormalRange; }
  FpsController& fpsAttack() { return fps_attack_; }

  Vec3 targetPos{};
  Vec3 oldPos{};
  Ref<CharController> targetChar;
  int64_t riskerId = 0;
  std::string riskerName;
  float moveSpeed = 0;
  // 0 for the normal attack, any other for the fire ball.
  int skill_id = 0;
  // The fire ball that is copied for every launch.
  Ref<Node> bullet;
  FIELDS(bullet)

 private:
  Ref<Animator> animator_;
  StateType cur_state_;
  FpsController fps_attack_{kAttackCooldown};
  std::unique_ptr<Skill> skill_normal_attack_;
  std::unique_ptr<Skill> skill_fire_ball_;
};

}  // namespace game::test_pvp
