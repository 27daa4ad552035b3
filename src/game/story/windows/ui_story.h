#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class StoryData;

// Lists the quests.
class UIStory : public UUIAutoGenWindow {
 public:
  void OnCompleteOneStory(const Shared<StoryData>& quest);
  // Opens on that quest.
  void RefreshView(const Shared<StoryData>& quest);
};

}  // namespace game
