// The store's rewards for logging in on seven days, and for staying online.
#include "engine/base/text.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/store/state.h"
#include "game/story/windows/welfare/ui_activity_seven_days.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr int32_t kWelfareClaimable = 1;
constexpr int32_t kWelfareClaimed = 2;
constexpr int32_t kFirstWelfareDay = 1;

// A template, so that a const list yields a const pointer and a mutable one a pointer to write
// through. The pointer leads into the list itself and must not be kept once the list is replaced;
// it is null when the day has no record.
template <class Days>
auto* FindWelfareDay(Days& days, int64_t day) {
  const auto found = std::ranges::find(days, day, &proto::SevenLoginWelfare::day);
  return found == days.end() ? nullptr : &*found;
}

// From "item|count".
std::optional<OnlineRewardData> ParseOnlineReward(std::string_view entry) {
  const std::vector<std::string_view> pieces = Split(entry, '|');
  // At least two pieces are needed, and any beyond the second are ignored: "1001|5" gives item
  // 1001 and count 5, while "1001" alone gives nothing.
  if (pieces.size() < 2) return std::nullopt;
  const auto item_id = ParseNumber<int32_t>(pieces[0]);
  const auto count = ParseNumber<int32_t>(pieces[1]);
  if (!item_id || !count) return std::nullopt;
  return OnlineRewardData{*item_id, *count};
}

}  // namespace

void PlayerDataManager::SetSevenDayActiveData(const Records<proto::SevenLoginWelfare>& days, int32_t today) {
  // The list and the day are stored before the refreshes below, since GetNextTimesRewardTime works
  // from both.
  sevenDayActiveList = ToVector(days);
  sevenDayCurDay = today;
  RefreshActiveSevenReddot();
  GetNextTimesRewardTime();
  if (const auto window = UUIManager::S().GetUIWindow<UIActivitySevenDays>()) window->RefreshList();
}

void PlayerDataManager::UpdateSevenDayActiveList(const proto::SevenLoginWelfare& day) {
  // Only the state is copied into the stored record. A day that the list does not hold is not
  // added.
  if (auto* stored = FindWelfareDay(sevenDayActiveList, day.day())) stored->set_welfare_state(day.welfare_state());
  if (day.day() == kFirstWelfareDay) getFirstDayReward = true;
  RefreshActiveSevenReddot();
  GetNextTimesRewardTime();
}

void PlayerDataManager::RefreshActiveSevenReddot() {
  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->RefreshActiveSevenReddot();
}

// Sets the moment at which tomorrow's reward opens, but only when tomorrow has a record and no day
// is claimable now. On day 3 with nothing to claim, the time comes from the record of day 4. If
// day 2 is still claimable, or day 4 has no record, the flag is false and the time is set one
// second into the past.
void PlayerDataManager::GetNextTimesRewardTime() {
  // Widened before the addition, so that the sum cannot overflow 32 bits.
  const auto* tomorrow = FindWelfareDay(sevenDayActiveList, int64_t{sevenDayCurDay} + 1);
  needRefreshTimeActiveSeven = tomorrow && !HasRewardActiveSevenForTime();
  nextTimesRewardTime = needRefreshTimeActiveSeven
                            ? TimeSpan::FromMilliseconds(static_cast<double>(tomorrow->login_mill_second_can_receive()))
                            : TimerManager::S().ServerTick() - TimeSpan::FromSeconds(1);
}

bool PlayerDataManager::GetCurDayLingQu() const {
  const auto* today = FindWelfareDay(sevenDayActiveList, sevenDayCurDay);
  return today && today->welfare_state() == kWelfareClaimed;
}

// Once getFirstDayReward is set it is enough by itself. Otherwise it must be the first day with
// the first record claimable, and the test for an empty list has to come before front().
bool PlayerDataManager::GetShowTomorrowBoo() const {
  return getFirstDayReward || (sevenDayCurDay == kFirstWelfareDay && !sevenDayActiveList.empty() &&
                               sevenDayActiveList.front().welfare_state() == kWelfareClaimable);
}

// The click hides the dot without touching the timing, which is why GetNextTimesRewardTime asks
// HasRewardActiveSevenForTime instead.
bool PlayerDataManager::HasRewardActiveSeven() const {
  return !curDayClickOverActiveSeven && HasRewardActiveSevenForTime();
}

// Any claimable day in the list counts, not just today's.
bool PlayerDataManager::HasRewardActiveSevenForTime() const {
  return std::ranges::count(sevenDayActiveList, kWelfareClaimable, &proto::SevenLoginWelfare::welfare_state) > 0;
}

void PlayerDataManager::SetOnlineRewardData(int32_t cool_down_ms, int32_t free_gifts, int32_t other_gifts,
                                            int32_t received) {
  cdMillSecond = cool_down_ms;
  allFreeGiftCount = free_gifts;
  otherGiftCount = other_gifts;
  getGiftCount = received;
  // The cool-down is turned into an end on the server's clock, so HasOnlineReward can later
  // compare it with the current tick.
  onlineRewardEndTime = TimerManager::S().ServerTick() + TimeSpan::FromMilliseconds(cool_down_ms);
  RefreshOnlineRewardReddot();
}

void PlayerDataManager::RefreshOnlineRewardReddot() {
  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->RefreshOnlineRewardReddot();
}

// Besides answering, this updates needRefreshTimeOnlineReward, which is true while gifts remain
// but the wait is not over. With 3 free and 2 other gifts and 4 received, one remains: before the
// end time the answer is false and the flag true, and from the end time on it is the reverse.
bool PlayerDataManager::HasOnlineReward() {
  const bool gifts_remain = getGiftCount < int64_t{allFreeGiftCount} + otherGiftCount;
  const bool is_due = onlineRewardEndTime <= TimerManager::S().ServerTick();
  needRefreshTimeOnlineReward = gifts_remain && !is_due;
  return gifts_remain && is_due;
}

std::vector<OnlineRewardData> PlayerDataManager::GetNeedShowOnlineReward() const {
  // Both ends of the level range are inclusive. A level that no row covers gives an empty list,
  // and pool entries that do not parse are left out.
  const auto config = FindRow<row::ActivityOnlineRewards>(
      [level = RoleLevel()](const auto& each) { return each.LevelMin <= level && level <= each.LevelMax; });
  std::vector<OnlineRewardData> rewards;
  if (!config) return rewards;
  for (const std::string& entry : config->RewardPool) {
    if (const auto reward = ParseOnlineReward(entry)) rewards.push_back(*reward);
  }
  return rewards;
}

}  // namespace game
