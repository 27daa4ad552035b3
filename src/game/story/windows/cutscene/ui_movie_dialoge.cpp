#include "game/story/windows/cutscene/ui_movie_dialoge.h"

#include "engine/base/text.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {

REGISTER_WINDOW(UIMovieDialoge);

void UIMovieDialoge::ShowMovieDialoge(int32_t id) {
  const auto line = FindRow<row::CutsceneDialoge>(id);
  if (!line) return;
  ShowSpeaker(line->Speaker);
  SetWord(desc_, line->Content);
  if (line->PosType == kPlaceByParam) Place(line->PosParam);
}

// An NPC above 0; otherwise one of the player's adventurers by its speaker code, or the title stays.
void UIMovieDialoge::ShowSpeaker(int32_t speaker) {
  if (speaker > 0) {
    if (const auto npc = FindRow<row::NpcBase>(speaker)) SetWord(title_, npc->Name);
    return;
  }
  if (const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoByDialogSpeaker(speaker)) {
    SetText(title_, risker->Name);
  }
}

// "x|y": the speech box's anchored position. Pieces that are not numbers are dropped.
void UIMovieDialoge::Place(std::string_view place) {
  std::vector<float> numbers;
  for (const std::string_view piece : Split(place, '|')) {
    if (const auto number = ParseNumber<float>(piece)) {
      numbers.push_back(*number);
    } else {
      Debuger::LogErrorFormat("Error Str to float:{0}", piece);
    }
  }
  if (numbers.size() >= 2) box_->SetAnchoredPosition({numbers[0], numbers[1]});
}

}  // namespace game
