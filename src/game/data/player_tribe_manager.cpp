/*
 * Keeps the tribes the server has reported, keyed by tribe id, and answers whether one of them
 * deserves a red mark. Both requests end in UpdateTribeInfo, which replaces the entry with a newly
 * built one, so the reward rows for its level are worked out again on each update. The tribe
 * window is refreshed only after the store has changed.
 */
#include "game/data/player_tribe_manager.h"

#include "game/commission/windows/orders/ui_tribe.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/core/log/debuger.h"
#include "game/net/call.h"
#include "game/ui/uui_manager.h"

namespace game {

TribeInfoData::TribeInfoData(const proto::TribeInfo& info, bool is_new)
    : IsLock(info.current_level() < 1),
      IsNew(is_new),
      Info(info),
      Config(FindRow<row::Tribe>(info.tribe_id())),
      Rewards(FindRows<row::TribeReward>([&](const auto& each) { return each.TribeID == info.tribe_id(); })) {
  if (!Config) Debuger::LogErrorFormat("TribeID:{0} no found!", info.tribe_id());
  // The test on the front row needs the lowest level to stand first, so the sort must come before
  // it.
  std::ranges::stable_sort(Rewards, {}, [](auto reward) { return reward->FriendlyLevel; });
  // Below the first level a tribe works towards the first; past the last there is nothing further.
  if (!Rewards.empty() && info.current_level() < Rewards.front()->FriendlyLevel) LevelReward = Rewards.front();
  // With rows for levels 1, 2 and 3, level 2 gives row 2 as LevelReward and row 3 as the next.
  // Level 0 gives row 1 for both, the first of them from the test above. Level 3 leaves
  // NextLevelReward as none.
  for (const auto reward : Rewards) {
    if (reward->FriendlyLevel == info.current_level()) LevelReward = reward;
    if (reward->FriendlyLevel - 1 == info.current_level()) NextLevelReward = reward;
  }
}

bool TribeInfoData::HaveReward() const {
  return LevelReward && LevelReward->FriendlyExp > 0 && Info.current_friend_exp() >= LevelReward->FriendlyExp;
}

void PlayerTribeManager::QueryUnlockTribeService() {
  Call(proto::C2S_QueryUnlockTribe(), kMasked, [](const proto::S2C_QueryUnlockTribe& reply) {
    if (IsOk(reply.code())) S().UpdateUnlock(reply.tribe_info(), false);
  });
}

void PlayerTribeManager::ReceiveTribeFriendReward(int32_t tribe_id) {
  proto::C2S_ReceiveTribeFriendReward request;
  request.set_tribe_id(tribe_id);
  Call(request, kMasked, [](const proto::S2C_ReceiveTribeFriendReward& reply) {
    if (!IsOk(reply.code()) || !reply.has_tribe_info()) return;
    S().UpdateTribeInfo(reply.tribe_info(), false);
    UUIManager::S().UpdateUIData<UITribe>();
  });
}

void PlayerTribeManager::UpdateUnlock(const Records<proto::TribeInfo>& tribes, bool is_new) {
  for (const auto& tribe : tribes) UpdateTribeInfo(tribe, is_new);
  UUIManager::S().UpdateUIData<UITribe>();
}

void PlayerTribeManager::UpdateTribeInfo(const proto::TribeInfo& info, bool is_new) {
  Shared<TribeInfoData>& known = unlock_tribe_[info.tribe_id()];
  // On the first report the map has just made an empty pointer, hence the null check. The old mark
  // is read before the entry is replaced, so a later update with is_new false does not wipe out a
  // mark the player has not seen.
  known = MakeShared<TribeInfoData>(info, is_new || (known && known->IsNew));
}

std::vector<Shared<TribeInfoData>> PlayerTribeManager::Tribes() const { return ValuesOf(unlock_tribe_); }

bool PlayerTribeManager::CheckUnlockTribeLevel(int32_t tribe_id, int32_t level) const {
  return unlock_tribe_.contains(tribe_id) && unlock_tribe_.at(tribe_id)->Info.current_level() >= level;
}

bool PlayerTribeManager::HaveNew() const {
  return std::ranges::any_of(unlock_tribe_, [this](const auto& entry) { return HaveRedByTribeID(entry.first); });
}

bool PlayerTribeManager::HaveRedByTribeID(int32_t tribe_id) const {
  const auto found = unlock_tribe_.find(tribe_id);
  return found != unlock_tribe_.end() && (found->second->IsNew || found->second->HaveReward());
}

}  // namespace game
