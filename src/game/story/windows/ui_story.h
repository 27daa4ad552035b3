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
  // The player's praise or blame of the chosen quest, sent to the server; the callback comes with the reply.
  void GoodBtnClick(std::function<void()> callback);
  void BadBtnClick(std::function<void()> callback);
};

}  // namespace game
