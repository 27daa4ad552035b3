/*
 * Counts down in two ways, by a generator and by a member, and runs both to their end.
 */
#include "game/core/app/core_test.h"

namespace game::core {
namespace {

constexpr int kFirstCount = 99;

}  // namespace

engine::Generator<bool> Test::Run() {
  co_yield false;
  for (int count = kFirstCount;; --count) {
    if (count < 1) {
      co_yield true;
      co_return;
    }
    co_yield false;
  }
}

bool Test::Run1(bool& ran_out) {
  // From 100, a hundred calls return true; the next finds 0, sets `ran_out` and leaves -1.
  const int was = t--;
  ran_out = was < 1;
  return was > 0;
}

void Test::TestM() {
  for (engine::Generator<bool> steps = Run(); steps.Next();) {
  }
  for (bool ran_out = false; Run1(ran_out);) {
  }
}

}  // namespace game::core
