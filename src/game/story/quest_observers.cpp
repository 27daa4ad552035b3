/*
 * Turns polled player and quest state into signals. A Tick compares the present value with the one
 * it saw last, stores the new one and emits the quest id when the change counts.
 */
#include "game/story/quest_observers.h"

#include "game/data/player_data_manager.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"

namespace game {

bool QuestCondObserver::Tick() {
  const bool has_changed = condition_ == EQuestCond::Level ? HasReachedLevel() : HasPreQuestChanged();
  if (has_changed) onQuestCndChanged.Emit(quest_id_);
  return has_changed;
}

bool QuestCondObserver::HasReachedLevel() {
  const int32_t before = std::exchange(seen_level_, PlayerDataManager::S().RoleLevel());
  // Only the crossing counts: with param_ 5, going from 4 to 6 signals, while 6 to 7 does not.
  return before < param_ && seen_level_ >= param_;
}

bool QuestCondObserver::HasPreQuestChanged() {
  const auto quest = StoryManager::S().GetStoryDataByConfigId(param_);
  return quest && std::exchange(seen_status_, quest->Info().status()) != quest->Info().status();
}

template <class T>
bool QuestStatusObserver::Notice(T& seen, T now) {
  if (seen == now) return false;
  seen = std::move(now);
  onQuestStatusChanged.Emit(quest_id_);
  return true;
}

bool QuestStatusObserver::Tick() {
  const auto quest = StoryManager::S().GetStoryDataByConfigId(quest_id_);
  if (!quest) return false;
  // Kept out of the || chain so that it runs each time. In that chain a new status skips the goal
  // check until a later Tick.
  const bool is_new_record = Notice(seen_record_, std::optional(quest->Info().SerializeAsString()));
  return Notice(seen_status_, quest->Info().status()) || Notice(seen_met_, quest->CheckFinishState()) || is_new_record;
}

}  // namespace game
