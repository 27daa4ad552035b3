#include "engine/base/unbuilt.h"

#include "game/story/story_manager.h"
#include "game/story/windows/ui_activity_seven_days.h"
#include "game/story/windows/ui_maoshe.h"

namespace game {

void StoryManager::QueryStoryInfo() { Unbuilt(); }
void UIActivitySevenDays::RefreshList() { Unbuilt(); }
bool UIMaoshe::InMaoShe() { return Unbuilt<bool>(); }

}  // namespace game
