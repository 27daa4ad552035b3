#pragma once

#include <functional>
#include <string>

namespace game {

// A button of the developer panel.
struct FunTest {
  std::string name;
  std::function<void()> fun;
};

}  // namespace game
