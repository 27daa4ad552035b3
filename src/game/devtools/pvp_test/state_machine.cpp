/*
 * Steers fighters through idling, moving, chasing and attacking, with one set of state objects
 * shared by all of them. Whatever differs between fighters, such as target, speed, cooldown and
 * skill, lives in the CharController passed to each call. An order stores its target and changes
 * the state; update then runs the current state, which may itself change to another. An attack
 * order cycles between chase and attack until the target is gone or another order comes.
 */
#include "game/devtools/pvp_test/state_machine.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/core/log/debuger.h"
#include "game/devtools/pvp_test/char_controller.h"
#include "game/devtools/pvp_test/skill.h"

namespace game::test_pvp {
namespace {

constexpr std::string_view kSpeed = "Speed";
constexpr float kWalkSpeed = 1, kRunSpeed = 1.5f, kChaseSpeed = 3;
constexpr float kWalkAnimation = 2, kRunAnimation = 3;

void CrossFade(CharController& fighter, std::string_view state, float seconds) {
  if (const Ref<Animator> animator = fighter.getAnimator()) animator->CrossFade(state, seconds);
}

void SetSpeed(CharController& fighter, float speed) {
  if (const Ref<Animator> animator = fighter.getAnimator()) animator->SetFloat(kSpeed, speed);
}

}  // namespace

std::string_view NameOf(StateType type) {
  // The names are indexed by the enum's value, so they must keep the order of StateType; at()
  // throws for a value past kMax.
  static constexpr std::array<std::string_view, 7> kNames{"kNone",  "kIdle",   "kWalk", "kRun",
                                                          "kChase", "kAttack", "kMax"};
  return kNames.at(static_cast<size_t>(type));
}

int StateIdle::enter(CharController& fighter) {
  CrossFade(fighter, "Idle", 0.1f);
  SetSpeed(fighter, 0);
  return 0;
}

int StateMove::enter(CharController& fighter) {
  fighter.oldPos = fighter.mt().Position();
  CrossFade(fighter, "Idle", 0.05f);
  return 0;
}

int StateMove::update(CharController& fighter, float frame_seconds) {
  do_move(fighter, frame_seconds);
  if (!is_arrive(fighter)) return 0;
  fighter.mt().SetPosition(fighter.targetPos);
  StateMachine::I().change_state(fighter, StateType::kIdle);
  return 0;
}

void StateMove::do_move(CharController& fighter, float frame_seconds) {
  Node& node = fighter.mt();
  node.SetPosition(MoveTowards(node.Position(), fighter.targetPos, fighter.moveSpeed * frame_seconds));
  // Turning comes after the step, so the direction is taken from the new position and covers what
  // is left of the way.
  TurnToward(node, fighter.targetPos - node.Position(), frame_seconds);
}

bool StateMove::is_arrive(CharController& fighter) {
  return HasArrived(fighter.oldPos, fighter.targetPos, fighter.mt().Position());
}

int StateWalk::enter(CharController& fighter) {
  StateMove::enter(fighter);
  SetSpeed(fighter, kWalkAnimation);
  fighter.moveSpeed = kWalkSpeed;
  return 0;
}

int StateRun::enter(CharController& fighter) {
  StateMove::enter(fighter);
  SetSpeed(fighter, kRunAnimation);
  fighter.moveSpeed = kRunSpeed;
  return 0;
}

int StateChase::enter(CharController& fighter) {
  StateMove::enter(fighter);
  SetSpeed(fighter, kRunAnimation);
  fighter.moveSpeed = kChaseSpeed;
  return 0;
}

int StateChase::update(CharController& fighter, float frame_seconds) {
  if (!fighter.targetChar) {
    StateMachine::I().change_state(fighter, StateType::kIdle);
    return 0;
  }
  // Refreshed on every call, since the target moves; StateAttack later faces this last stored
  // position.
  fighter.targetPos = fighter.targetChar->mt().Position();
  const Vec3 apart = fighter.targetPos - fighter.mt().Position();
  if (glm::dot(apart, apart) > fighter.skillRange()) {
    do_move(fighter, frame_seconds);
    return 0;
  }
  FpsController& cooldown = fighter.fpsAttack();
  // In range but still cooling down: the fighter stands with the Speed parameter at 0 and stays in
  // this state, so it takes up the chase if the target walks away.
  if (cooldown.elapse < cooldown.interval()) {
    SetSpeed(fighter, 0);
    return 0;
  }
  cooldown.elapse = 0;
  StateMachine::I().change_state(fighter, StateType::kAttack);
  return 0;
}

int StateAttack::enter(CharController& fighter) {
  // The cooldown counts from the start of the attack, so the time the skill takes is part of it.
  fighter.fpsAttack().elapse = 0;
  fighter.curSkill().start(fighter);
  return 0;
}

int StateAttack::update(CharController& fighter, float frame_seconds) {
  Skill& skill = fighter.curSkill();
  skill.update(fighter, frame_seconds);
  if (skill.state() == SkillNodeState::kFail || skill.state() == SkillNodeState::kSuccess) {
    // Back to the chase and not to idle, so the fighter strikes again once the cooldown allows,
    // with no new order.
    StateMachine::I().change_state(fighter, StateType::kChase);
    return 0;
  }
  fighter.lookat(fighter.targetPos);
  return 0;
}

StateMachine::StateMachine() {
  add_state(StateType::kNone, std::make_unique<StateNone>());
  add_state(StateType::kIdle, std::make_unique<StateIdle>());
  add_state(StateType::kWalk, std::make_unique<StateWalk>());
  add_state(StateType::kRun, std::make_unique<StateRun>());
  add_state(StateType::kChase, std::make_unique<StateChase>());
  add_state(StateType::kAttack, std::make_unique<StateAttack>());
}

StateMachine& StateMachine::I() { return Global<StateMachine>(); }

int StateMachine::add_state(StateType type, std::unique_ptr<State> state) {
  std::unique_ptr<State>& entry = states_.at(static_cast<size_t>(type));
  if (entry) {
    Debuger::LogErrorFormat("add_state repeated {0}", NameOf(type));
    return -1;
  }
  entry = std::move(state);
  return 0;
}

State& StateMachine::get_state(StateType type) const { return *states_.at(static_cast<size_t>(type)); }

int StateMachine::change_state(CharController& fighter, StateType state) {
  const StateType old = fighter.curState();
  if (state == old) return -1;
  get_state(old).leave(fighter);
  // enter runs while curState() still gives the old state; set_cur_state comes last, so a state
  // change made inside enter would be overwritten.
  get_state(state).enter(fighter);
  Debuger::Log(fmt::format("change_state {} {}", NameOf(old), NameOf(state)));
  fighter.set_cur_state(state);
  return 0;
}

int StateMachine::update(CharController& fighter, float frame_seconds) {
  get_state(fighter.curState()).update(fighter, frame_seconds);
  fighter.fpsAttack().update(frame_seconds);
  return 0;
}

int StateMachine::run_to(CharController& fighter, Vec3 point) {
  fighter.targetPos = point;
  fighter.oldPos = fighter.mt().Position();
  // Does nothing for a fighter already running, which is why the point and the start are stored
  // first: the run under way simply turns to the new point.
  change_state(fighter, StateType::kRun);
  return 0;
}

int StateMachine::walk_to(CharController& fighter, Vec3 point) {
  fighter.targetPos = point;
  fighter.oldPos = fighter.mt().Position();
  change_state(fighter, StateType::kWalk);
  return 0;
}

int StateMachine::attack(CharController& fighter, Ref<CharController> target) {
  fighter.targetChar = std::move(target);
  // A fighter already chasing only swaps its target. One in the middle of an attack drops its
  // skill and chases; the next StateAttack::enter starts the skill from its first phase.
  change_state(fighter, StateType::kChase);
  return 0;
}

}  // namespace game::test_pvp
