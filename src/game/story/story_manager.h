#pragma once

#include <optional>
#include <vector>

#include "game/config/tables/rows_fwd.h"
#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class StoryData;

// The player's quests as the server last described them, and the choices made in their stories.
class StoryManager : public XSingleton<StoryManager> {
 public:
  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  // For a login as somebody else.
  void Clear();

  void QueryStoryInfo();
  void UpdateStoryInfo(const proto::QuestInfo& info);

  // Those under way.
  std::vector<Shared<StoryData>> GetStoryDataList() const;
  Shared<StoryData> GetStoryDataByConfigId(int32_t config_id) const;
  Shared<StoryData> GetStoryData(const row::QuestBase& config) const;
  bool IsLock(const row::QuestBase& config) const;
  bool IsQuestCanAccept(int32_t quest_id) const { return !GetStoryDataByConfigId(quest_id); }
  bool IsAcceptQuestNoFinish(int32_t quest_id) const;
  bool CheckRequistionListQuestFinish() const;

  // The first choice for a quest is final.
  void AddSignData(int32_t id, bool is_good);
  bool IsExistSignSaveData(int32_t id) { return GetStorySignSaveDataByID(id).has_value(); }
  std::optional<proto::StorySignSaveData> GetStorySignSaveDataByID(int32_t id);
  std::vector<proto::StorySignSaveData>& GetSignStateList();
  // Hands what is kept on this machine to the root.
  void SaveSignStateList();

 private:
  std::vector<Shared<StoryData>> quests_;
  std::optional<std::vector<proto::StorySignSaveData>> choices_;  // read on first use
};

}  // namespace game
