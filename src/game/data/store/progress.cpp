// The store's free stories, scene areas, prize pools, diary and treasure maps.
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/store/state.h"
#include "game/net/call.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Keeps local copies of progress that the server reports, and answers questions from those copies.
// Queries return at once and their replies fill the store later through `S()`, so until then
// readers see old or emptied data. Some updates replace a whole list, while stories and scene
// areas are merged by id and leave the other entries alone.
constexpr size_t kDiaryLineCount = 5;

VidozRewardInfoData ClaimedRewardsOf(const proto::ReceiveMapRewardInfo& info) {
  VidozRewardInfoData claimed;
  claimed.receivedClearMapRewards = ToVector(info.received_clear_map_reward());
  for (const auto& level : info.received_level_reward()) {
    claimed.levelRewards.push_back({level.area_id(), level.level_num(), level.mini_map_id()});
  }
  return claimed;
}

}  // namespace

void PlayerDataManager::SetRiskerFreeStory(const proto::RiskerFreeStoryManager& story) {
  // Passes the single record as a range of length one, so that both overloads share the storing
  // and the refresh of the window.
  SetRiskerFreeStory(Records<proto::RiskerFreeStoryManager>(&story, &story + 1));
}

void PlayerDataManager::SetRiskerFreeStory(const Records<proto::RiskerFreeStoryManager>& stories) {
  for (const auto& story : stories) {
    // Each update makes a new object, so a pointer handed out earlier by `GetStoryManager` still
    // shows the old story.
    state_->free_stories[story.risker_id()] = MakeShared<proto::RiskerFreeStoryManager>(story);
  }
  UUIManager::S().UpdateUIData<UIAdventurer>();
}

Shared<proto::RiskerFreeStoryManager> PlayerDataManager::GetStoryManager(int64_t risker_id) const {
  return ValueAt(state_->free_stories, risker_id);
}

void PlayerDataManager::UpdateSceneAreaInfo(const Records<proto::SceneAreaInfo>& areas) {
  for (const auto& area : areas) AreaInfos.insert_or_assign(area.config_id(), area);
}

// The pools come in a push.
void PlayerDataManager::InitPrizePoolInfo() { Call(proto::C2S_QueryPrizePoolGroup()); }

void PlayerDataManager::SetPrizePoolInfo(const Records<proto::PrizePoolInfo>& pools) {
  state_->prize_pools = ToVector(pools);
  // Moves the pools of the player's own race to the front and keeps the received order within both
  // groups: other A, own B, other C, own D become B, D, A, C. A pool without a config row counts
  // as other.
  std::ranges::stable_partition(state_->prize_pools, [](const proto::PrizePoolInfo& pool) {
    const auto config = FindRow<row::PeopleRecruitPay>(pool.config_id());
    return config && config->Race == UAppliaction::S().MyRaceType;
  });
}

const std::vector<proto::PrizePoolInfo>& PlayerDataManager::GetPrizePoolInfo() const { return state_->prize_pools; }

void PlayerDataManager::QueryVidozDiaryUnlockLines() {
  // Emptied before the request, so the checks below report locked lines until a good reply
  // arrives, and go on doing so after a failed one.
  VidozDiaryUnLockLines.clear();
  Call(proto::C2S_QueryDiary(), [](const proto::S2C_QueryDiary& reply) {
    if (IsOk(reply.code())) S().VidozDiaryUnLockLines = ToVector(reply.line_nums());
  });
}

// Compares the count alone, without looking at which lines they are.
bool PlayerDataManager::IsAllVidozLinesUnlocked() const { return VidozDiaryUnLockLines.size() == kDiaryLineCount; }
bool PlayerDataManager::CheckVidozUnlockFinish() const { return VidozDiaryUnLockLines.size() >= kDiaryLineCount; }
bool PlayerDataManager::CheckVidozDiaryLineUnlock(int32_t line) const { return Contains(VidozDiaryUnLockLines, line); }

// `on_done` runs after the rewards are stored, so it can read them. It does not run when the reply
// carries an error.
void PlayerDataManager::QueryReceiveMapReward(std::function<void()> on_done) {
  Call(proto::C2S_QueryReceiveMapReward(), [on_done](const proto::S2C_QueryReceiveMapReward& reply) {
    if (!IsOk(reply.code())) return;
    S().VidozTreasureRewardInfo = MakeShared<VidozRewardInfoData>(ClaimedRewardsOf(reply.receive_map_reward()));
    if (on_done) on_done();
  });
}

void PlayerDataManager::UpdateReceiveLevelReward(int32_t minimap_id, int32_t area_id, int32_t level_num) {
  // A claim can come before the first query has been answered, so the record is made on demand. A
  // later query reply replaces it whole.
  if (!VidozTreasureRewardInfo) VidozTreasureRewardInfo = MakeShared<VidozRewardInfoData>();
  // The fields go in as area, level, minimap, which is not the order of the parameters.
  const VidozLevelInfoData level{area_id, level_num, minimap_id};
  std::vector<VidozLevelInfoData>& claimed = VidozTreasureRewardInfo->levelRewards;
  // Reporting the same level twice leaves one entry.
  if (!Contains(claimed, level)) claimed.push_back(level);
}

}  // namespace game
