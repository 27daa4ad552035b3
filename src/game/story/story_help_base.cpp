// What the steps of a quest's help share: finding the building that a step names, taking the camera to it or tapping
// it for the player, and playing a dialog.
#include "game/story/story_help_base.h"

#include <any>

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/risker/windows/work/ui_risker_monster_fight_info.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

// The returned view points at the row's own text and is not a copy, so it must not outlive the
// row.
std::string_view StoryHelpBase::Param(size_t position) const {
  if (!Config || position >= Config->HelpParam.size()) {
    throw std::out_of_range(fmt::format("QuestHelp {} has no parameter {}", Config ? Config->ID : 0, position));
  }
  return Config->HelpParam[position];
}

int32_t StoryHelpBase::IntParam(size_t position) const { return GetIntFromStr(Param(position)); }

std::optional<int32_t> StoryHelpBase::StrictIntParam(size_t position) const {
  const std::string_view text = Trim(Param(position));
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be one number: "12" gives 12, while "12a" stops before the end,
  // "+5" is refused by from_chars, and a value beyond int32_t sets the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Goes from the level id in the first parameter to its building kind, then to the player's own
// building of that kind. SelectBuilding matches exact levels, so the building's current level id
// is passed on: a parameter naming level 1 still finds a building that now stands at level 3.
void StoryHelpBase::OpenBuilding(const row::QuestHelp& config, bool open_ui) {
  const int32_t level_id = config.HelpParam.empty() ? 0 : GetIntFromStr(config.HelpParam[0]);
  const auto level = FindRow<row::BuildingLevel>(level_id);
  if (!level) return LogError("BuildingLevel is null id:{}", level_id);
  const auto building = FindRow<row::BuildingData>(level->BuidlingID);
  if (!building) return LogError("BuildingData is null id:{}", level->BuidlingID);
  if (const auto built = PlayerDataManager::S().GetBuiltBuildingByConfigId(building->ID)) {
    const auto current = built->LevelConfig();
    return SelectBuilding(std::to_string(current ? current->ID : level->ID), "", open_ui);
  }
  UIBuilding::Open(MNone, static_cast<BuildingShowType>(building->MenuType));
}

void StoryHelpBase::SelectBuilding(std::optional<std::string_view> bLId, std::string_view tipsKey, bool openUI) {
  if (!bLId) return LogError("QuestMgrHelpLogic helpLogic table error1!");
  const std::vector<int32_t> ids = ToSplitInt(*bLId);
  if (ids.empty()) return LogError("QuestMgrHelpLogic helpLogic table error2!");
  // Ids are tried in their written order and the first with a standing building ends the search.
  // Ids without a row are passed over silently; the tip is reached only when none matched.
  for (const int32_t id : ids) {
    const auto level = FindRow<row::BuildingLevel>(id);
    if (!level) continue;
    const auto views = CastlePerceptionView::S().Find<CastleBuildingView>([&](const CastleBuildingView& view) {
      const auto config = view.Config();
      const auto current = view.LevelConfig();
      // Kind and level must both agree, so the right building at another level is no match.
      return config && current && config->ID == level->BuidlingID && current->Level == level->Level;
    });
    if (!views.empty()) return HelpSelectBuilding(openUI, views);
  }
  if (!tipsKey.empty()) UUITipDrawer::S().ShowNotifyWord(tipsKey);
}

Ref<CastleBuildingView> StoryHelpBase::GetMaxBuildingView(std::span<const Ref<CastleBuildingView>> views) {
  Ref<CastleBuildingView> last;
  for (const Ref<CastleBuildingView>& view : views) {
    // A later usable view replaces an earlier one; null views and those without a level row or
    // with a negative level are passed over. None usable gives null, which the caller tests.
    if (view && view->LevelConfig() && view->LevelConfig()->Level >= 0) last = view;
  }
  return last;
}

void StoryHelpBase::HelpSelectBuilding(bool open_ui, std::span<const Ref<CastleBuildingView>> views) {
  const Ref<CastleBuildingView> view = GetMaxBuildingView(views);
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (!view || !gate) return;
  const auto& info = view->DataInfo;
  const bool works_on_it =
      info && (info->GetBuildingStatus() == proto::CREATE || info->GetBuildingStatus() == proto::UP);
  // A building being created or upgraded whose end time has passed the IsTimeOut test gets only
  // the camera, even when open_ui is set.
  if (!open_ui || (works_on_it && TimerManager::S().IsTimeOut(info->Info().end_time()))) {
    gate->LookAtBuilding(view->BuildID());
  } else {
    gate->OnTapBuilding(*view, /*focus=*/true);
  }
  UUIManager::S().TryToHideWindow<UIRiskerMonsterFightInfo>();
}

// The callback runs only from the dialog's end. With an id below 1, or when no window is created,
// it is not called, so a caller whose follow-up must still happen has to check the id first.
void StoryHelpBase::ShowDialog(int32_t dialog_sequence_id, DialogSelectedCallBack callback) {
  if (dialog_sequence_id < 1) return;
  const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindow<UUIDailog>();
  if (!dialog) return;
  const auto on_end = [](Ptr<const row::DialogSequence> sequence, int32_t index, const std::any& state) {
    // The callback travels as the dialog's state. The pointer form of any_cast gives null on
    // another type instead of throwing, and an empty callback is skipped, so callers may pass {}.
    if (const auto* then = std::any_cast<DialogSelectedCallBack>(&state); then && *then) (*then)(sequence, index, {});
  };
  dialog->ShowDailogById(dialog_sequence_id, on_end, std::any(std::move(callback)), -1);
  dialog->ShowAsConfirm();
}

}  // namespace game
