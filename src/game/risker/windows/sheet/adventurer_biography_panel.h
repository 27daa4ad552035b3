#pragma once

#include "game/ui/window.h"

namespace proto {
class FreeStoryLine;
class RiskerFreeStoryManager;
}  // namespace proto

namespace game {

class UIAdventurer;

// The biography tab of an adventurer's sheet: a tab for each free story it has lived to the end and one for the story
// it is living, and the chosen story as the player lived it, made of the options chosen. The record comes from the
// store; an adventurer that the store has none for is asked of the server.
class AdventurerBiographyPanel : public ControlOwner {
 public:
  // The text of a story line: each step's words for the option chosen, and with `with_tip` the hint of the last.
  static std::string GetStoryContext(const proto::FreeStoryLine& line, bool with_tip);

  void Init(UIAdventurer& sheet);
  // Loads the panel again for the adventurer that the sheet shows.
  void ResetStory();
  void SelectStory(int index);

 private:
  struct StoryTab : UITableItem {
    Control<Toggle> toggle{this, "."};
    Control<Text> title{this, "TxtInfo"};
    Control<Node> is_new{this, "New"};
    int index = 0;
    bool bound = false;
  };

  void SetStoryData();
  void SetModelInfo(StoryTab& tab, int index, bool selected, bool finished, const std::string& text);

  Ref<UIAdventurer> sheet_;
  Shared<proto::RiskerFreeStoryManager> storyData;
  Control<Node> no_story_{this, "BioTempTf"}, story_bg_{this, "StoryBg"}, finish_{this, "Finish"};
  Control<Text> story_text_{this, "StoryText"};
  UITableManager<StoryTab> tabs_{this, "StorysDetails"};
};

}  // namespace game
