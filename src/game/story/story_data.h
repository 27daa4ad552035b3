#pragma once

#include "game/net/wire/schema.h"

namespace game {

// One quest of the player.
class StoryData {
 public:
  const proto::QuestInfo& Info() const { return info_; }
  bool CheckFinishState() const;

 private:
  proto::QuestInfo info_;
};

}  // namespace game
