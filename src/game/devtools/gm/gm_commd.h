#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An argument of a GM command, and how the form helps to fill it.
struct GMArg {
  enum Picker { kTyped = 0, kRisker = 1, kItem = 2 };

  std::string name;
  int fun = kTyped;
};

// A node of the GM tool's menu: a command, or with `cmd` "null" a menu of `children`.
struct GMCommd {
  static constexpr std::string_view kMenu = "null";

  // None for text that is not such a node. Missing members stay empty.
  static std::optional<GMCommd> Read(std::string_view json);
  bool IsMenu() const { return cmd == kMenu; }

  int Index = 0;
  std::string name;
  std::string cmd;
  std::vector<GMArg> args;
  std::vector<GMCommd> children;
};

}  // namespace game
