#pragma once

#include <optional>

#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

enum class EQuestCond { Level, PreQuest };

// Watches what a quest waits for: a city level, or another quest.
class QuestCondObserver {
 public:
  QuestCondObserver(EQuestCond condition, int32_t quest_id, int32_t param)
      : condition_(condition), quest_id_(quest_id), param_(param) {}

  // True if it raised the signal.
  bool Tick();

  Signal<int32_t> onQuestCndChanged;

 private:
  bool HasReachedLevel();
  bool HasPreQuestChanged();

  EQuestCond condition_;
  int32_t quest_id_;
  int32_t param_;
  int32_t seen_level_ = 0;
  proto::QuestStatusType seen_status_ = proto::QST_None;
};

// Watches a quest for a new record, a new status, and its goal being met.
class QuestStatusObserver {
 public:
  explicit QuestStatusObserver(int32_t quest_id) : quest_id_(quest_id) {}

  // True if it raised the signal, which it may do twice.
  bool Tick();

  Signal<int32_t> onQuestStatusChanged;

 private:
  template <class T>
  bool Notice(T& seen, T now);

  int32_t quest_id_;
  std::optional<std::string> seen_record_;
  proto::QuestStatusType seen_status_ = proto::QST_None;
  bool seen_met_ = false;
};

}  // namespace game
