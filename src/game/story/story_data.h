#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"
#include "game/story/story_target.h"

namespace game {
class StoryHelpBase;
}

namespace game {

// One quest of the player: the server's record with its row and its goal.
class StoryData {
 public:
  explicit StoryData(const proto::QuestInfo& info);

  int64_t Id() const { return info_.id(); }
  const proto::QuestInfo& Info() const { return info_; }
  Ptr<const row::QuestBase> Config() const { return config_; }
  void UpdateStoryInfo(const proto::QuestInfo& info);

  bool IsSuccess() const { return info_.status() == proto::QST_SUCCESS; }
  // Whether the goal is met, be the reward claimed or not.
  bool CheckFinishState() const;
  std::optional<QuestUITargetDataGroup> GetTargetData() const;
  std::string GetQuestName() const;
  // The rows of the help, and a step for each, in the order of the quest's row.
  const std::vector<Ptr<const row::QuestHelp>>& HelpConfigs() const { return help_configs_; }
  // Runs a step of the help; one that the quest lacks is logged.
  void DoHelp(int32_t step);

  Signal<const StoryData&> OnStoryProgressChanged;

 private:
  bool HasTarget() const;

  proto::QuestInfo info_;
  Ptr<const row::QuestBase> config_;
  Ptr<const StoryTargetBase> target_;
  std::vector<Ptr<const row::QuestHelp>> help_configs_;
  std::vector<Shared<StoryHelpBase>> story_helps_;
};

// Met goals first, then by falling priority, then by falling row.
struct StoryDataComparer {
  static int Compare(const StoryData& lhs, const StoryData& rhs);
  bool operator()(const Shared<StoryData>& lhs, const Shared<StoryData>& rhs) const { return Compare(*lhs, *rhs) < 0; }
};

}  // namespace game
