// The tips over buildings and over blocks of land that are being opened.
#pragma once

#include "game/core/math/time_span.h"
#include "game/ui/base/uui_tip.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

class CastleBuildingView;

// The progress of a construction, an upgrade or an unlock, with its buttons while the place is selected.
class UUITipProcessState : public UUITip {
 public:
  using ViewType = ProcessViewType;

  // `id` is the building's, or the block's row; `show_btn` offers to assign a worker.
  void SetProcess(TimeSpan remaining, TimeSpan full, int64_t end_time, int64_t id, bool show_btn, bool is_selected,
                  ViewType type);
};

// The goods that wait in a building, for a tap to collect.
class UUITipProduceList : public UUIAutoGenTip {
 public:
  void SetBuilding(const CastleBuildingView& view);
};

// Why a workshop stands idle.
class UITopStopReason : public UUIAutoGenTip {
 public:
  void SetBuilding(const CastleBuildingView& view);
};

// Gold to collect, or a finished construction to complete.
class TIPBuildReward : public UUIAutoGenTip {
 public:
  void ShowData(const CastleBuildingView& view);
};

}  // namespace game
