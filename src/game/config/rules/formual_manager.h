#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/core/singleton.h"

namespace game {

// Judges condition formulas that ask about the player, such as "$[getcitylevel()]>=5&&$[getitemcount(101)]>=10".
class FormualManager : public XSingleton<FormualManager> {
 public:
  // Lets the errors of Formula and of reading an argument through.
  bool GetExpressionResult(std::string_view expression);
  // Puts its value in the place of each call. False if a placeholder holds no call.
  bool IsMatch(std::string_view expression, std::string& result);
  // 0 for an unknown function.
  int32_t GetValue(std::string_view name, std::span<const std::string> arguments);

  void OnCreated() override;
};

}  // namespace game
