#pragma once

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class StoryData;

// The player's quests.
class StoryManager : public XSingleton<StoryManager> {
 public:
  // Hands what is kept on this machine to the root.
  void SaveSignStateList();
  void QueryStoryInfo();
  Shared<StoryData> GetStoryDataByConfigId(int32_t config_id) const;
  void UpdateStoryInfo(const proto::QuestInfo& info);
};

}  // namespace game
