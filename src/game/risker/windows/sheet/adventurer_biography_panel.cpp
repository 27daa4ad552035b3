/*
 * Shows an adventurer's free stories as tabs over one shared text. ResetStory takes the record
 * from the store or else asks the server, SetStoryData lays out the tabs, and SelectStory swaps
 * the text when a tab goes on. Finished stories take the indexes from 0, and the current one, if
 * there is one, comes right after them; SetStoryData and SelectStory both count on that order.
 */
#include "game/risker/windows/sheet/adventurer_biography_panel.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/risker/windows/sheet/ui_adventurer.h"

namespace game {
namespace {

// Two ideographic spaces open each step of a story.
constexpr std::string_view kIndent = "\u3000\u3000";

}  // namespace

std::string AdventurerBiographyPanel::GetStoryContext(const proto::FreeStoryLine& line, bool with_tip) {
  UAppliaction& app = UAppliaction::S();
  std::string text;
  for (const proto::FreeStory& step : line.story()) {
    const auto row = FindRow<row::TFreeStory>(step.id());
    // A step without a row, or whose option is outside the row's texts, is skipped. The sign is
    // tested before the cast, which would turn -1 into a huge index.
    if (!row || step.option() < 0 || static_cast<size_t>(step.option()) >= row->StoryText.size()) continue;
    text += std::string(kIndent) + app.Item(row->StoryText[static_cast<size_t>(step.option())]) + "\n\n";
  }
  if (!with_tip || line.story().empty()) return text;
  const proto::FreeStory& last = *line.story().rbegin();
  const auto row = FindRow<row::TFreeStory>(last.id());
  if (!row || last.option() < 0 || static_cast<size_t>(last.option()) >= row->StoryTips.size()) return text;
  const std::string& tip = row->StoryTips[static_cast<size_t>(last.option())];
  if (!tip.empty()) text += "<color=silver>" + app.Item(tip) + "</color>";
  return text;
}

void AdventurerBiographyPanel::Init(UIAdventurer& sheet) {
  sheet_ = Ref(&sheet);
  BindControls(sheet.Root());
  SetWord(FindChild<Text>("BioTempTf"), "UI_Biography_NoInfo");
}

void AdventurerBiographyPanel::ResetStory() {
  const auto risker = sheet_ ? sheet_->Shown() : nullptr;
  if (!risker) return;
  storyData = PlayerDataManager::S().GetStoryManager(risker->ID());
  if (storyData) return SetStoryData();
  // With no record yet this empties the panel, so the stories of the adventurer shown before do
  // not stay while the reply is awaited.
  SetStoryData();
  Call(proto::C2S_QueryFreeStory(), [panel = Ref(this), id = risker->ID()](const proto::S2C_QueryFreeStory& reply) {
    if (!IsOk(reply.code())) return;
    PlayerDataManager::S().SetRiskerFreeStory(reply.stories());
    const auto shown = panel && panel->sheet_ ? panel->sheet_->Shown() : nullptr;
    // The store has the stories by now, but the sheet may have moved on to another adventurer, and
    // then the panel is left as it is.
    if (!shown || shown->ID() != id) return;
    panel->storyData = PlayerDataManager::S().GetStoryManager(id);
    panel->SetStoryData();
  });
}

void AdventurerBiographyPanel::SetStoryData() {
  const int completed = storyData ? storyData->completed_size() : 0;
  const bool current = storyData && storyData->has_current();
  tabs_.SetCount(completed + (current ? 1 : 0));
  for (int i = 0; i < completed; ++i) {
    SetModelInfo(tabs_[i], i, i == 0, /*finished=*/true, GetStoryContext(storyData->completed(i), false));
  }
  if (current) {
    SetModelInfo(tabs_[completed], completed, completed == 0, /*finished=*/false,
                 GetStoryContext(storyData->current(), true));
  }
  story_bg_->SetActive(tabs_.Count() > 0);
  no_story_->SetActive(tabs_.Count() == 0);
}

void AdventurerBiographyPanel::SetModelInfo(StoryTab& tab, int index, bool selected, bool finished,
                                            const std::string& text) {
  // Tabs are used again for other stories, so the listener is added once and reads the index at
  // the tap.
  if (!tab.bound) {
    tab.bound = true;
    AddListener(*this, tab.toggle, [this, row = Ref(&tab)](bool on) {
      if (on && row) SelectStory(row->index);
    });
  }
  tab.index = index;
  // Silent, because the listener calls SelectStory, which comes back here.
  tab.toggle->SetOnSilently(selected);
  tab.is_new->SetActive(false);
  SetWord(tab.title, "FStory" + std::to_string(index + 1));
  // The text and the finish mark are shared by the tabs, so only the selected one may write them.
  if (!selected) return;
  story_text_->SetText(text);
  finish_->SetActive(finished);
}

void AdventurerBiographyPanel::SelectStory(int index) {
  if (!storyData || index < 0 || index >= tabs_.Count()) return;
  const int completed = storyData->completed_size();
  if (index < completed) {
    return SetModelInfo(tabs_[index], index, true, true, GetStoryContext(storyData->completed(index), false));
  }
  if (index == completed && storyData->has_current()) {
    SetModelInfo(tabs_[index], index, true, false, GetStoryContext(storyData->current(), true));
  }
}

}  // namespace game
