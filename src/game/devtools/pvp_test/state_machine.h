#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/core/prelude.h"

namespace game::test_pvp {

class CharController;

enum class StateType { kNone, kIdle, kWalk, kRun, kChase, kAttack, kMax };
std::string_view NameOf(StateType type);

// What a fighter does in one state. States hold nothing of their own; each fighter keeps its part.
class State {
 public:
  virtual ~State() = default;
  virtual int enter(CharController& fighter) = 0;
  virtual int update(CharController& fighter, float frame_seconds) = 0;
  virtual int leave(CharController& fighter) = 0;
};

class StateNone : public State {
 public:
  int enter(CharController&) override { return 0; }
  int update(CharController&, float) override { return 0; }
  int leave(CharController&) override { return 0; }
};

class StateIdle : public State {
 public:
  int enter(CharController& fighter) override;
  int update(CharController&, float) override { return 0; }
  int leave(CharController&) override { return 0; }
};

// Goes to `targetPos` and stands there.
class StateMove : public State {
 public:
  int enter(CharController& fighter) override;
  int update(CharController& fighter, float frame_seconds) override;
  int leave(CharController&) override { return 0; }

  static void do_move(CharController& fighter, float frame_seconds);
  static bool is_arrive(CharController& fighter);
};

class StateWalk : public StateMove {
 public:
  int enter(CharController& fighter) override;
};

class StateRun : public StateMove {
 public:
  int enter(CharController& fighter) override;
};

// Follows `targetChar` until it is in range and the cooldown allows an attack.
class StateChase : public StateMove {
 public:
  int enter(CharController& fighter) override;
  int update(CharController& fighter, float frame_seconds) override;
};

class StateAttack : public State {
 public:
  int enter(CharController& fighter) override;
  int update(CharController& fighter, float frame_seconds) override;
  int leave(CharController&) override { return 0; }
};

// Moves every fighter of the fight test between its states.
class StateMachine {
 public:
  StateMachine();
  static StateMachine& I();

  // -1 when the fighter is in that state already.
  int change_state(CharController& fighter, StateType state);
  int update(CharController& fighter, float frame_seconds);
  int run_to(CharController& fighter, Vec3 point);
  int walk_to(CharController& fighter, Vec3 point);
  int attack(CharController& fighter, Ref<CharController> target);

  // -1, and an error, for a type that has its state already.
  int add_state(StateType type, std::unique_ptr<State> state);
  State& get_state(StateType type) const;

 private:
  std::array<std::unique_ptr<State>, static_cast<size_t>(StateType::kMax)> states_;
};

}  // namespace game::test_pvp
