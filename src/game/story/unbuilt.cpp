/*
 * Defines StoryHelpBase::Create to return what Unbuilt yields, ignoring its row.
 */
#include "engine/base/unbuilt.h"

#include "game/story/story_help_base.h"

namespace game {

Shared<StoryHelpBase> StoryHelpBase::Create(Ptr<const row::QuestHelp>) { return Unbuilt<Shared<StoryHelpBase>>(); }

}  // namespace game
