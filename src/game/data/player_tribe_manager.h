#pragma once

#include <tsl/ordered_map.h>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/singleton.h"
#include "game/data/records.h"

namespace game {

// The player's friendship with one tribe. Any of its rows may be none.
struct TribeInfoData {
  TribeInfoData(const proto::TribeInfo& info, bool is_new);

  bool HaveReward() const;

  bool IsLock;  // met, but its conditions are not yet: at level 0
  bool IsNew;   // until the player selects it in the tribe window
  proto::TribeInfo Info;
  Ptr<const row::Tribe> Config;
  Ptr<const row::TribeReward> LevelReward;
  Ptr<const row::TribeReward> NextLevelReward;
  std::vector<Ptr<const row::TribeReward>> Rewards;  // by rising level
};

// The tribes that the player has unlocked.
class PlayerTribeManager : public XSingleton<PlayerTribeManager> {
 public:
  void OnCreated() override { GetNode().KeepAcrossScenes(); }

  void QueryUnlockTribeService();
  void ReceiveTribeFriendReward(int32_t tribe_id);
  void UpdateUnlock(const Records<proto::TribeInfo>& tribes, bool is_new);
  void UpdateTribeInfo(const proto::TribeInfo& info, bool is_new);

  std::vector<Shared<TribeInfoData>> Tribes() const;
  bool CheckUnlockTribeLevel(int32_t tribe_id, int32_t level) const;
  // Whether any tribe, or that one, is new or has a reward waiting.
  bool HaveNew() const;
  bool HaveRedByTribeID(int32_t tribe_id) const;

 private:
  tsl::ordered_map<int32_t, Shared<TribeInfoData>> unlock_tribe_;
};

}  // namespace game
