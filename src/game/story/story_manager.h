#pragma once

#include "game/core/singleton.h"

namespace game {

// The player's quests.
class StoryManager : public XSingleton<StoryManager> {
 public:
  void QueryStoryInfo();
};

}  // namespace game
