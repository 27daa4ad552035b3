#include "engine/base/unbuilt.h"

#include "game/story/windows/ui_activity_seven_days.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/story/windows/ui_story.h"

namespace game {

void UIStory::OnCompleteOneStory(const Shared<StoryData>&) { Unbuilt(); }

void UIActivitySevenDays::RefreshList() { Unbuilt(); }
bool UIMaoshe::InMaoShe() { return Unbuilt<bool>(); }

}  // namespace game
