// The actions that test a quest, a commission or a tutorial record.
#pragma once

#include "game/guide/guide_script.h"
#include "game/net/wire/schema.h"

namespace game::guide {

struct CheckApplicationMapRewardNotReceivedAction : GuideAction {
  int32_t index = 0;
  FIELDS_AFTER(GuideAction, index)
};

struct CheckCommissionCompleteAction : GuideAction {
  int32_t commissionId = 0;
  bool bLast = false;
  // A status from the network schema, unlike the state in CheckCommissionStateAction, which has an
  // enum of its own. The numbers of one must not be used for the other.
  proto::CommissionStatusType Status{};
  FIELDS_AFTER(GuideAction, commissionId, bLast, Status)
};

struct CheckCommissionStateAction : GuideAction {
  // Keeps success and failure apart both before and after the reward. An unset state is ENoGet,
  // the first.
  enum class ECommissionState { ENoGet, EGetNotFinish, ENotRewardSuccess, ENotRewardFail, ESuccess, EFail };
  BOOST_DESCRIBE_NESTED_ENUM(ECommissionState, ENoGet, EGetNotFinish, ENotRewardSuccess, ENotRewardFail, ESuccess,
                             EFail)

  int32_t commissionId = 0;
  ECommissionState eCommissionState{};
  FIELDS_AFTER(GuideAction, commissionId, eCommissionState)
};

struct CheckGuideFinishAction : GuideAction {
  // The default of 0 is not a "no record" mark: the end step skips only negative records.
  int32_t recordId = 0;
  FIELDS_AFTER(GuideAction, recordId)
};

struct CheckQuestCompleteAction : GuideAction {
  int32_t questId = 0;
  FIELDS_AFTER(GuideAction, questId)
};

// The one quest check of the three that has a wait flag, which is off unless the script sets it.
struct CheckQuestExistCanNotCompleteAction : GuideAction {
  int32_t questId = 0;
  bool wait = false;
  FIELDS_AFTER(GuideAction, questId, wait)
};

struct CheckQuestFinishedAction : GuideAction {
  int32_t questId = 0;
  FIELDS_AFTER(GuideAction, questId)
};

}  // namespace game::guide
