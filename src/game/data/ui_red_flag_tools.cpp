/*
 * Works out, on request, which new marks and red dots to show for adventurers, commissions,
 * buildings and summoning. The answers are computed from PlayerDataManager, CommissionManager and
 * the config rows, while what the player has already seen is kept apart: in device preferences, in
 * user keys, in fields of the risker objects, or in memory for the summon window. Adventurer marks
 * are gathered by combining those of single riskers. Building dots pass from GetCanBuildList
 * through CheckBuildingInRedDot to IsCanBuild, and GetNewBuildsCount also writes what it finds
 * back to the store.
 */
#include "game/data/ui_red_flag_tools.h"

#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "game/castle/windows/ui_building.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

// Preferences of the device.
constexpr char NewRiskerStr[] = "NewRisker";
// Each of these two is a single key with no id in it, unlike the key made for every risker.
constexpr char FightCommissionNew[] = "FightCommissionNew";
constexpr char OrderCommissionNew[] = "OrderCommissionNew";
// Preferences of the player.
constexpr char DoubleRewardCommissionFlag[] = "DoubleRewardCommissionFlag";
// The value differs from the constant's name, and it is the value that finds the stored time.
// Changing it would leave the old entry unread.
constexpr char DayFirstDRCF[] = "DayFirstDRCF1";

constexpr int kHourOfNewDay = 2;
// In a building's Race it admits every player. As the player's own race it switches off the
// ShowRace test.
constexpr int32_t kEveryRace = -1;
// Values of BuildingData's MenuType: business, food, equipment and function.
constexpr std::array kMenusWithDots = {4, 1, 2, 3};

struct RedFlagState {
  bool summon_first_init = false;
};

// Risker 42 gets the key "NewRisker42".
std::string NewRiskerKey(int64_t risker_id) { return NewRiskerStr + std::to_string(risker_id); }

void SetRiskerIsNew(int64_t risker_id, bool is_new) {
  // A risker that the store does not hold is skipped, and then only the preference carries the
  // mark.
  if (const auto risker = PlayerDataManager::S().GetRiskerInfoById(risker_id)) risker->IsNew = is_new;
}

// Marks are only ever switched on, so one marked risker is enough for the group. Once the red dot
// is on, the short circuit spares the remaining riskers the check for equipment and job.
void AddMarksOf(RiskerInfoData& risker, UIRedFlagTools::Marks& marks) {
  marks.newFlag = marks.newFlag || risker.IsNew;
  marks.redFlag = marks.redFlag || UIRedFlagTools::GetRiskerRedFlag(risker);
}

bool AsksForDot(const row::BuildingData& building) {
  const int32_t race = UAppliaction::S().MyRaceType;
  // For a player of race 2, a row with Race -1 and ShowRace 2 can pass, while one with Race -1 and
  // ShowRace 1 cannot. The show condition is evaluated last, only for rows that pass the rest.
  return building.RedFlagType == 1 && (building.Race == kEveryRace || building.Race == race) &&
         (race == kEveryRace || building.ShowRace == race) && ConfigMgrHelp::MatchCondition(building.ShowCondition);
}

// Looks at the first material alone: if a building costs 50 of one item and 10 of another, holding
// 50 of the first is enough. A missing cost, empty lists or an item without a row all count as
// affordable.
bool HasFirstMaterial(int32_t building_id) {
  const auto cost = PlayerDataManager::S().GetBuildingCost(building_id, 0);
  if (!cost || cost->MaterialIDs.empty() || cost->MaterialNums.empty()) return true;
  const int32_t material = cost->MaterialIDs[0];
  return !FindRow<row::Item>(material) || PlayerDataManager::S().GetItemNumByType(material) >= cost->MaterialNums[0];
}

}  // namespace

bool UIRedFlagTools::IsAdventurerNew(int64_t risker_id) { return Preferences::GetInt(NewRiskerKey(risker_id)) == 1; }

// The mark is written in two places because they have different readers: AddMarksOf reads IsNew on
// the risker, and IsAdventurerNew reads the preference.
void UIRedFlagTools::SetAdventurerNewTag(int64_t risker_id) {
  SetRiskerIsNew(risker_id, true);
  Preferences::SetInt(NewRiskerKey(risker_id), 1);
}

void UIRedFlagTools::DeleteAdventererNewTag(int64_t risker_id) {
  SetRiskerIsNew(risker_id, false);
  // The key is removed rather than set to 0, so riskers that have been looked at leave no entries
  // behind.
  Preferences::Remove(NewRiskerKey(risker_id));
}

bool UIRedFlagTools::GetRiskInfoDataEquipRed(const RiskerInfoData& risker) { return risker.HaveBetterEquip; }

bool UIRedFlagTools::GetRiskerInfoDataJobRed(RiskerInfoData& risker) {
  return !risker.JobRedFlagCantShow && risker.CanChangeJob(false);
}

bool UIRedFlagTools::GetRiskerRedFlag(RiskerInfoData& risker) {
  return GetRiskInfoDataEquipRed(risker) || GetRiskerInfoDataJobRed(risker);
}

// Nothing in these functions turns the job dot back on for this risker object.
void UIRedFlagTools::EaseRiskerJobRedFlag(RiskerInfoData& risker) { risker.JobRedFlagCantShow = true; }

void UIRedFlagTools::EaseAllRiskerEquipRedFlag() {
  // Clears the very field that the dot is read from, so the dots stay off until something sets
  // HaveBetterEquip again.
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) risker->HaveBetterEquip = false;
}

UIRedFlagTools::Marks UIRedFlagTools::UICastAdventurerRedOrNewFlag() {
  Marks marks;
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    if (!risker->Info().is_lead()) AddMarksOf(*risker, marks);
  }
  return marks;
}

UIRedFlagTools::MarksByJob UIRedFlagTools::GetAdventuererListNewTag() {
  MarksByJob marks;
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) {
    if (risker->Info().is_lead()) continue;
    if (risker->Info().risker_job() == proto::LifeRisker) {
      AddMarksOf(*risker, marks.life);
    } else if (risker->Info().risker_job() == proto::FightRisker) {
      AddMarksOf(*risker, marks.fight);
    } else {
      // A risker with any other job is logged and adds to neither group.
      Debuger::LogErrorFormat("Error RiskerType guid:{0}", id);
    }
  }
  return marks;
}

bool UIRedFlagTools::FightCommissionNewFlag() { return Preferences::GetInt(FightCommissionNew) != 0; }
void UIRedFlagTools::SetFightCommissionNewFlag() { Preferences::SetInt(FightCommissionNew, 1); }
void UIRedFlagTools::ClearFightCommissionNewFlag() { Preferences::SetInt(FightCommissionNew, 0); }

bool UIRedFlagTools::OrderCommissionNewFlag() { return Preferences::GetInt(OrderCommissionNew) != 0; }
void UIRedFlagTools::SetOrderCommissionNewFlag() { Preferences::SetInt(OrderCommissionNew, 1); }
void UIRedFlagTools::ClearOrderCommissionNewFlag() { Preferences::SetInt(OrderCommissionNew, 0); }

bool UIRedFlagTools::OrderCommissionCanComplete(const Shared<CommissionInfoData>& order) {
  // An order that needs no items counts as complete, since all_of is true for an empty list; a
  // null order does not.
  return order && std::ranges::all_of(order->Info().need_items(), [](const auto& need) {
           return PlayerDataManager::S().GetItemNumByType(need.config_id()) >= need.count();
         });
}

bool UIRedFlagTools::OrderCommissionCanCompleteFlag() {
  return std::ranges::any_of(CommissionManager::S().CommissionsDic(), [](const auto& entry) {
    const proto::CommissionInfo& info = entry.second->Info();
    return info.type() == proto::CT_Order_Commission && info.status() == proto::CST_Doing &&
           OrderCommissionCanComplete(entry.second);
  });
}

bool UIRedFlagTools::UICastleCommissionMainNewFlag() {
  CommissionManager& commissions = CommissionManager::S();
  // Needs at least two idle fighters and a commission to receive. A completed fight commission
  // suppresses the new mark, so GetCommissionMainFlag does not return both of its flags as true.
  return PlayerDataManager::S().GetFightIdleRiskersCount() > 1 && commissions.GetCanRecieveCommissionCount() > 0 &&
         commissions.CompleteFightCommissionCount() == 0;
}

UIRedFlagTools::CommissionMarks UIRedFlagTools::GetCommissionMainFlag() {
  return {UICastleCommissionMainNewFlag(), CommissionManager::S().CompleteFightCommissionCount() > 0};
}

bool UIRedFlagTools::GetDoubleRewardCommissionFlag() {
  // The stored values run against the usual sense: "0" means the flag is set and "1" that it is
  // cleared. The setter below writes the same pair.
  return UAppliaction::GetUserKey(DoubleRewardCommissionFlag) == "0";
}

void UIRedFlagTools::SetDoubleRewardCommissionFlag(bool is_set) {
  UAppliaction::SetUserKey(DoubleRewardCommissionFlag, is_set ? "0" : "1");
}

bool UIRedFlagTools::GetDayFirstDRCF() {
  const auto stored = ParseNumber<int64_t>(UAppliaction::GetUserKey(DayFirstDRCF));
  // With no readable time stored, the reminder counts as due.
  if (!stored) return true;
  const DateTime now = TimerManager::S().ServerTime();
  // Each side is cut to whole days before subtracting, so this counts midnights passed, not spans
  // of 24 hours. A time stored at 23:00 gives 1 at 01:00 the next morning, which is not yet due,
  // and is due from 02:00. Two midnights or more are due at any hour.
  const int64_t days = now.Ticks / TimeSpan::kTicksPerDay - *stored / TimeSpan::kTicksPerDay;
  return days == 1 ? now.Hour() >= kHourOfNewDay : days != 0;
}

void UIRedFlagTools::SetDayFirstDRCF() {
  UAppliaction::SetUserKey(DayFirstDRCF, std::to_string(TimerManager::S().ServerTime().Ticks));
}

bool UIRedFlagTools::ServersTimerDoubleRewardRefresh() { return false; }

void UIRedFlagTools::UpdateDoubleRewardCommissionFlag() {
  if (!GetDoubleRewardCommissionFlag()) GetDayFirstDRCF();
}

std::vector<int32_t> UIRedFlagTools::GetCanBuildList() {
  std::vector<int32_t> ids;
  // The menus form the outer loop, so the ids come out grouped in the order 4, 1, 2, 3 and not in
  // the order of the table.
  for (const int32_t menu : kMenusWithDots) {
    for (const auto building : AllRows<row::BuildingData>()) {
      if (building->MenuType != menu || !AsksForDot(*building)) continue;
      if (PlayerDataManager::S().BuildingHaveNumber(building->ID) == 0) ids.push_back(building->ID);
    }
  }
  return ids;
}

bool UIRedFlagTools::CheckBuildingInRedDot(int32_t building_id, bool check_price) {
  return IsCanBuild(building_id, check_price) && !PlayerDataManager::S().BuildsType().contains(building_id);
}

bool UIRedFlagTools::IsCanBuild(int32_t building_id, bool check_price) {
  const auto building = FindRow<row::BuildingData>(building_id);
  const auto first_level = FindBuildingLevel(building_id, 1);
  if (!building || !first_level) return false;
  int32_t order = 0;
  // An empty reason means that nothing locks the building. The call requires `order` as an
  // argument, but its value is not used here.
  if (!UIBuilding::GetBuildingUnLockReason(*building, *first_level, order).empty()) return false;
  return !check_price || HasFirstMaterial(building_id);
}

// Counts the kinds that can be paid for now, plus remembered ones that are still unlocked and
// unbuilt. With 10 and 11 affordable and 10, 11 and 12 remembered, 12 is checked without its price
// and the result is 2 + 1 = 3.
int32_t UIRedFlagTools::GetNewBuildsCount() {
  PlayerDataManager& store = PlayerDataManager::S();
  std::vector<int32_t> affordable = GetCanBuildList();
  std::erase_if(affordable, [](int32_t id) { return !CheckBuildingInRedDot(id, true); });
  // Asking for the count therefore changes the store: these kinds go into its list of new
  // buildings.
  for (const int32_t id : affordable) store.AddBuildNew(id);
  // Kinds already in `affordable` are excluded, otherwise they would be counted twice.
  const auto is_remembered = [&](int32_t id) { return !Contains(affordable, id) && CheckBuildingInRedDot(id, false); };
  return static_cast<int32_t>(std::ssize(affordable) + std::ranges::count_if(store.newBuildingList(), is_remembered));
}

bool UIRedFlagTools::SummonRedFlag() {
  const PlayerDataManager& store = PlayerDataManager::S();
  if (store.GetPrizePoolInfo().empty()) return false;
  // Only the first pool is considered, so the order of the pools matters.
  const proto::PrizePoolInfo& pool = store.GetPrizePoolInfo().front();
  // A free draw shows the dot even if the window has been opened in this run, because this test
  // comes before SummonFirstInit.
  if (TimerManager::S().IsTimeOut(pool.next_free_extract())) return true;
  const auto pay = FindRow<row::PeopleRecruitPay>(pool.config_id());
  // Too few of the item for a single draw means no dot. Without a pay row the price is not tested,
  // and only SummonFirstInit decides.
  if (pay && store.GetItemNumByType(Constants()->HARPWIREID) < pay->ParamSingle) return false;
  return !SummonFirstInit();
}

// Returns a reference so that callers can set the flag by assignment. It lives only in memory and
// starts as false in each run.
bool& UIRedFlagTools::SummonFirstInit() { return Global<RedFlagState>().summon_first_init; }

}  // namespace game
