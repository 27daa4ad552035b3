#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/singleton.h"
#include "game/core/text/text_utility.h"
#include "game/net/wire/schema.h"
#include "game/story/story_target.h"

namespace game {

class StoryData;

// A reward of a quest as the windows show it.
struct QuestUIRewardData {
  std::string icon, name, desc;  // keys
  int64_t needCount = 0;
  int32_t type = 0, itemId = 0;
};

// A property as a goal names it; the texts are keys.
struct UIPropertyData {
  std::string icon, name, desc;
};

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
  // Whether the quest belongs to the main story, rather than to a branch.
  static bool IsMainLine(Ptr<const row::QuestBase> config);
  bool IsQuestCanAccept(int32_t quest_id) const { return !GetStoryDataByConfigId(quest_id); }
  bool IsAcceptQuestNoFinish(int32_t quest_id) const;
  bool CheckRequistionListQuestFinish() const;
  static bool IsMainLine(const row::QuestBase* config);
  // None, with an error logged, if a reward names an item that the tables lack.
  static std::optional<std::vector<QuestUIRewardData>> GetRewardData(const row::QuestBase& config);
  // The texts of a quest's goal, filled with the arguments of its kind.
  static std::string GetQuestShortDesc(const row::QuestBase& quest, std::span<const FormatArg> args);
  static std::string GetQuestDetailDesc(const row::QuestBase& quest, std::span<const FormatArg> args);
  // None if the table lacks it.
  static std::optional<UIPropertyData> GetUIPropertyDataById(int32_t id);
  // The goals that name a building, or up to three items with their counts. None, with an error logged, if the row
  // names what the tables lack.
  static std::optional<QuestUITargetDataGroup> GetBuildingTargetData(const row::QuestBase& quest,
                                                                     QuestUITargetData goal, bool names_level);
  static std::optional<QuestUITargetDataGroup> GetItemTargetData(const proto::QuestInfo& info,
                                                                 const row::QuestBase& quest);
  // The chapter's rows by section, in the order of the table.
  const std::vector<std::vector<Ptr<const row::QuestBase>>>& GetChapterData(const row::QuestBase& config);

  // Helps towards a goal that is not met yet.
  void GoTo(const Shared<StoryData>& data);
  // Claims the reward if the goal is met and there is room for it. The callback follows any answer, or an unmet goal.
  void RequestReward(const Shared<StoryData>& data, std::function<void()> callback = {});
  void HandleStoryReward(const proto::S2C_QuestReward& reply);
  static bool CheckWarehouseFull();
  static bool CheckRoomFull();
  static void RequestNpcDialog(int32_t seq_id, int32_t npc_id);
  static void RequestDialog(int32_t seq_id, int32_t npc_id) { RequestNpcDialog(seq_id, npc_id); }
  static void FirstOpenMailBox();
  static void BuildingEffectControl();

  // The first choice for a quest is final.
  void AddSignData(int32_t id, bool is_good);
  bool IsExistSignSaveData(int32_t id) { return GetStorySignSaveDataByID(id).has_value(); }
  std::optional<proto::StorySignSaveData> GetStorySignSaveDataByID(int32_t id);
  std::vector<proto::StorySignSaveData>& GetSignStateList();
  // Hands what is kept on this machine to the root.
  void SaveSignStateList();

  // The option that the player chose last in a dialog; a dialog left without a choice keeps it.
  int32_t Appreciated = 0;

 private:
  std::vector<Shared<StoryData>> quests_;
  std::optional<std::vector<proto::StorySignSaveData>> choices_;  // read on first use
  std::map<int32_t, std::vector<std::vector<Ptr<const row::QuestBase>>>> chapters_;
};

}  // namespace game
