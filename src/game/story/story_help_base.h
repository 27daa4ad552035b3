#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

// One step of a quest's help, which shows the player where to go for the quest's goal.
class StoryHelpBase {
 public:
  explicit StoryHelpBase(Ptr<const row::QuestHelp> config) : Config(std::move(config)) {}
  virtual ~StoryHelpBase() = default;

  // The step of the row's kind.
  static Shared<StoryHelpBase> Create(Ptr<const row::QuestHelp> config);
  virtual void HandleHelp() = 0;

  // None when the table lacks the row.
  const Ptr<const row::QuestHelp> Config;
};

}  // namespace game
