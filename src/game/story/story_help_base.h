#pragma once

#include <optional>
#include <span>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/story/windows/dialog/uui_dailog.h"

namespace game {

class CastleBuildingView;

// One step of a quest's help, which shows the player where to go for the quest's goal: it moves the camera to a
// building, a level point or a person, taps it for the player, opens the window that does the job, or plays a dialog.
class StoryHelpBase {
 public:
  explicit StoryHelpBase(Ptr<const row::QuestHelp> config) : Config(std::move(config)) {}
  virtual ~StoryHelpBase() = default;

  // The step of the row's kind; a row of no known kind, or none, gives a step that only logs.
  static Shared<StoryHelpBase> Create(Ptr<const row::QuestHelp> config);
  virtual void HandleHelp() = 0;

  // Selects the player's building of that level's kind, tapping it with `open_ui`, or opens the build menu on it.
  static void OpenBuilding(const row::QuestHelp& config, bool open_ui);
  // The first of the "|"-separated building levels `bLId` that stands in the castle; with none, the tip of `tipsKey`.
  static void SelectBuilding(std::optional<std::string_view> bLId, std::string_view tipsKey, bool openUI);
  static void HelpSelectBuilding(bool open_ui, std::span<const Ref<CastleBuildingView>> views);
  static Ref<CastleBuildingView> GetMaxBuildingView(std::span<const Ref<CastleBuildingView>> views);
  // Plays the sequence and then calls back; ids below 1 play nothing.
  static void ShowDialog(int32_t dialog_sequence_id, DialogSelectedCallBack callback);

  // None when the table lacks the row.
  const Ptr<const row::QuestHelp> Config;

 protected:
  // A parameter that the row lacks is a fault of the table, and throws.
  std::string_view Param(size_t position) const;
  // Leniently: what does not parse is logged and reads 0.
  int32_t IntParam(size_t position) const;
  // Strictly: what does not parse is none, and nothing is logged.
  std::optional<int32_t> StrictIntParam(size_t position) const;
};

}  // namespace game
