#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

struct QuestUITargetData {
  std::string icon, name, desc;
  int64_t needCount = 0;
  int64_t curCount = 0;
};

// A quest's goal as the windows show it.
struct QuestUITargetDataGroup {
  std::string shortDesc, detailDesc;
  std::vector<QuestUITargetData> targetDatas;
};

// A kind of goal. It judges the server's progress values against the row's parameters at the same positions; what
// either list lacks counts as 0. The kinds differ only in data, so they are entries of one table.
struct StoryTargetBase {
  enum class Form {
    kNamedCount,
    kCount,
    kPower,
    kProgress,
    kProfession,
    kPromotion,
    kProperty,
    kBuilding,
    kBuildingLevel,
    kCommission,
    kFirstItem,
    kItems,
    kCruise,
  };

  // None, with an error logged, for an unknown name.
  static Ptr<const StoryTargetBase> Create(std::string_view target);

  bool CheckFinishState(const proto::QuestInfo& info, const row::QuestBase& quest) const;
  // None, with an error logged, if the row names something that the tables lack.
  std::optional<QuestUITargetDataGroup> GetTargetData(const proto::QuestInfo& info, const row::QuestBase& quest) const;
  std::string GetQuestName(const proto::QuestInfo& info, const row::QuestBase& quest) const;

  std::string_view name;
  Form form;
  int position;  // of the count that decides
  std::string_view icon = {};
};

}  // namespace game
