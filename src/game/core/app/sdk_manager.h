#pragma once

#include "game/core/singleton.h"

namespace game {

// The bridge to the platform's account service.
class SDKManager : public XSingleton<SDKManager> {
 public:
  static bool SDKisOpen();
};

}  // namespace game
