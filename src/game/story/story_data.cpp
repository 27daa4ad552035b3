#include "game/story/story_data.h"

#include "game/config/rows.h"
#include "game/config/tables/story_rows.h"

namespace game {

StoryData::StoryData(const proto::QuestInfo& info) : info_(info), config_(FindRow<row::QuestBase>(info.config_id())) {
  if (config_) {
    target_ = StoryTargetBase::Create(config_->Target);
  } else {
    LogWarning("QuestBase is null . ConfigID :{}", info.config_id());
  }
}

void StoryData::UpdateStoryInfo(const proto::QuestInfo& info) {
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
  return order > 0 ? -1 : 1;
}

}  // namespace game
