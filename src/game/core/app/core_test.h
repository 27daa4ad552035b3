#pragma once

#include "engine/base/generator.h"

namespace game::core {

// The core library's check that its sequences and counters run down as they should: `Run` counts down one step at a
// time, `Run1` one call at a time. Nothing of the game relies on it.
class Test {
 public:
  // False first; then false for each step while the counter, from 99 down, was at least 1 before it was taken one
  // from; then true once, and no more.
  static engine::Generator<bool> Run();
  // Takes one from `t`; whether it was above 0 before. `ran_out` tells whether it was below 1 already.
  bool Run1(bool& ran_out);
  // Runs `Run` to its end, then `Run1` until it gives false.
  void TestM();

  int t = 100;
};

}  // namespace game::core
