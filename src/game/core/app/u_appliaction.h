#pragma once

#include <string>
#include <string_view>

#include "game/core/singleton.h"

namespace proto {
class ErrorCode;
}

namespace game {

// The application root.
class UAppliaction : public XSingleton<UAppliaction> {
 public:
  static bool IsDebug();

  // The text of a key in the current language.
  std::string Item(std::string_view key);
  std::string GetErrorCode(const proto::ErrorCode& code);
  void GoToLogin();
};

}  // namespace game
