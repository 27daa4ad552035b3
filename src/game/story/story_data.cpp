/*
 * Joins a quest's server record to its table row, and builds from the row the target that judges
 * the goal and the help steps. Without a row there is no target, so goal queries log an error and
 * answer false, none or an empty name. Updates replace only the record.
 */
#include "game/story/story_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/story/story_help_base.h"

namespace game {

StoryData::StoryData(const proto::QuestInfo& info) : info_(info), config_(FindRow<row::QuestBase>(info.config_id())) {
  if (!config_) {
    LogWarning("QuestBase is null . ConfigID :{}", info.config_id());
    return;
  }
  target_ = StoryTargetBase::Create(config_->Target);
  for (const int32_t help : config_->HelpLogic) {
    // Skipped ids take no step number: with HelpLogic 0, 7, 9, step 0 is row 7.
    if (help <= 0) continue;
    help_configs_.push_back(FindRow<row::QuestHelp>(help));
    story_helps_.push_back(StoryHelpBase::Create(help_configs_.back()));
  }
}

void StoryData::DoHelp(int32_t step) {
  if (step < 0 || step >= std::ssize(story_helps_)) return LogWarning("index out of array!{}", step);
  if (story_helps_[step]) story_helps_[step]->HandleHelp();
}

void StoryData::UpdateStoryInfo(const proto::QuestInfo& info) {
  // Must run before info_ is overwritten. New values 1, 2 against old 1 signal; 1 against 1, 2
  // does not.
  const bool has_progressed = std::ranges::mismatch(info.value(), info_.value()).in1 != info.value().end();
  info_ = info;
  if (has_progressed) OnStoryProgressChanged.Emit(*this);
}

bool StoryData::HasTarget() const {
  if (!target_) LogError("storyTarget is null");
  return bool(target_);
}

bool StoryData::CheckFinishState() const { return HasTarget() && target_->CheckFinishState(info_, *config_); }

std::optional<QuestUITargetDataGroup> StoryData::GetTargetData() const {
  return HasTarget() ? target_->GetTargetData(info_, *config_) : std::nullopt;
}

std::string StoryData::GetQuestName() const { return HasTarget() ? target_->GetQuestName(info_, *config_) : ""; }

int StoryDataComparer::Compare(const StoryData& lhs, const StoryData& rhs) {
  if (!lhs.Config() || !rhs.Config()) return 0;
  const auto rank = [](const StoryData& quest) {
    return std::tuple(quest.CheckFinishState(), quest.Config()->Priority, quest.Config()->ID);
  };
  const auto order = rank(lhs) <=> rank(rhs);
  if (order == 0) return 0;
  // The greater tuple sorts first, so priority 5 precedes 3.
  return order > 0 ? -1 : 1;
}

}  // namespace game
