#pragma once

#include "game/core/singleton.h"

namespace game {

// Which professions the player has unlocked, and the change from one to another.
class ChangeJobManager : public XSingleton<ChangeJobManager> {
 public:
  void RequestUnlockProfessionList();
  bool IsProfessionUnlock(int64_t risker_id, int32_t transition_id) const;
};

}  // namespace game
