#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

enum class UnlockState { NoUnlock, CanUnLock, Unlocking, Unlock };

// A block of the castle's land.
struct ReginInfoData {
  explicit ReginInfoData(const proto::BlockInfo& info) { SetReginInfo(info); }

  void SetReginInfo(const proto::BlockInfo& info);
  void SetState(UnlockState state) { unlockState = state; }
  bool HasWorker() const { return blockInfo.risker_id() > 0; }

  UnlockState unlockState = UnlockState::NoUnlock;
  proto::BlockInfo blockInfo;
  Ptr<const row::UnlockBlock> cfgInfo;  // none for an unknown block
};

}  // namespace game
