#include "engine/base/unbuilt.h"

#include "game/story/story_manager.h"
#include "game/story/windows/ui_activity_seven_days.h"

namespace game {

void StoryManager::QueryStoryInfo() { Unbuilt(); }
void UIActivitySevenDays::RefreshList() { Unbuilt(); }

}  // namespace game
