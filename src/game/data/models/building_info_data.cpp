/*
 * Joins a building's server record to its config rows and production lines, and answers from them
 * what the building can do and why it stands still. SetBuildingInfo, which the constructor also
 * runs, finds the level rows and the functions of the level, and the queries dereference these
 * without a check. The functions are shared between records of the same level. The production
 * state is worked out on demand and kept until the record or a line is changed.
 */
#include "game/data/models/building_info_data.h"

#include <unordered_map>

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/text/text_utility.h"
#include "game/core/time/timer_manager.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

// The stop reasons that the player can do something about.
constexpr std::array kMainStopReasons = {proto::STOP_PRODUCTER, proto::GOLD_FULL, proto::KNAPSACK_FULL,
                                         proto::NOT_RISKER};

// Keeps the order of first appearance, which GetMainStopReasson relies on.
template <class T>
void AppendOnce(std::vector<T>& list, T value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// A cell of -1 is a blank. The column comes in as a copy, so the table row stays as it is.
std::vector<int32_t> WithoutBlanks(std::vector<int32_t> column) {
  std::erase(column, -1);
  return column;
}

bool CanAfford(const row::BuildingCost& cost) {
  const std::vector<int32_t> ids = WithoutBlanks(cost.MaterialIDs);
  const std::vector<int32_t> counts = WithoutBlanks(cost.MaterialNums);
  // Ids and counts are paired by position once the blanks are gone, up to the end of the shorter
  // list. A cost without materials can be met.
  for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
    if (PlayerDataManager::S().GetItemNumByType(ids[i]) < counts[i]) return false;
  }
  return true;
}

}  // namespace

LevelFuctions::LevelFuctions(const TableStore& tables, const row::BuildingLevel& level) {
  for (size_t i = 0; i < level.FunctionTypes.size(); ++i) {
    // A level with fewer parameters than functions looks the missing ones up as -1.
    const int32_t id = level.FunctionParams.Or(i, -1);
    switch (level.FunctionTypes[i]) {
      case proto::BFT_Product:
      // Goods and equipment share one kind of row. Should a level name both, the later one stays.
      case proto::BFT_Equip:
        NeedWork = true;
        Product = tables.GetConfigByID<row::BuildingProduct>(id);
        break;
      // Like the case above, this one needs a worker; houses, warehouses and collecting do not set
      // the flag.
      case proto::BFT_Sell:
        NeedWork = true;
        Sale = tables.GetConfigByID<row::BuildingSale>(id);
        break;
      case proto::BFT_House:
        House = tables.GetConfigByID<row::BuildingLiveHouse>(id);
        break;
      case proto::BFT_Warehouse:
        WareHouse = tables.GetConfigByID<row::WareHouseLevel>(id);
        break;
      case proto::BFT_Collect:
        Collect = tables.GetConfigByID<row::BuildingCollect>(id);
        break;
      default:
        break;
    }
  }
}

namespace {

// What the records of a building level share: the functions of every level, made once from the tables and kept as
// long as they are.
class LevelFunctionTable {
 public:
  explicit LevelFunctionTable(const TableStore& tables) {
    for (const auto level : tables.GetConfigs<row::BuildingLevel>())
      functions_.try_emplace(level.get(), tables, *level);
  }

  static const LevelFunctionTable& Current() {
    return ExcelToJSONConfigManager::Current()->Derive<LevelFunctionTable>();
  }

  // None for a row of other tables.
  Ptr<const LevelFuctions> FunctionsOf(const row::BuildingLevel& level) const {
    // Found by the address of the row, not by its id.
    const auto found = functions_.find(&level);
    return found == functions_.end() ? nullptr : &found->second;
  }

 private:
  // Elements of an unordered_map stay in place when it grows, so the pointers handed out last as
  // long as the table itself.
  std::unordered_map<const row::BuildingLevel*, LevelFuctions> functions_;
};

}  // namespace

Ptr<const LevelFuctions> LevelFuctions::Of(const row::BuildingLevel& level) {
  return LevelFunctionTable::Current().FunctionsOf(level);
}

BuildingInfoData::BuildingInfoData(const proto::BuildingInfo& info) { SetBuildingInfo(info); }

// Both rows are looked up and checked before a member changes, so a throw leaves the previous
// record whole.
void BuildingInfoData::SetBuildingInfo(const proto::BuildingInfo& info) {
  const auto config = FindRow<row::BuildingData>(info.config_id());
  const auto level = FindRow<row::BuildingLevel>(info.building_level_id());
  if (!config || !level) {
    throw UnknownBuildingError(
        TextUtility::Format("BuildingData:{0} can't found level:{1}", info.config_id(), info.building_level_id()));
  }
  // A new record on the same level row, such as a change of worker or status, keeps the rows and
  // functions found before.
  if (level != level_config_) {
    const LevelFunctionTable& functions = LevelFunctionTable::Current();
    // Widened before adding one, so that the largest 32-bit level does not overflow. At the top
    // level there is no next row, and the next functions are null too.
    next_level_config_ = FindBuildingLevel(info.config_id(), int64_t{info.level()} + 1);
    level_funs_ = functions.FunctionsOf(*level);
    next_level_funs_ = next_level_config_ ? functions.FunctionsOf(*next_level_config_) : nullptr;
  }
  config_ = config;
  level_config_ = level;
  // Goes through the accessor so that the kept production state is dropped along with the old
  // record.
  MutableInfo() = info;
}

// The state is dropped when the reference is handed out, not when something is written through it.
// Take the reference anew for each change instead of holding on to it.
proto::BuildingInfo& BuildingInfoData::MutableInfo() {
  product_state_.reset();
  return info_;
}

bool BuildingInfoData::HaveFunc(proto::BuildingFuncType type) const {
  return std::ranges::count(level_config_->FunctionTypes, type) > 0;
}

int32_t BuildingInfoData::RoomProvide() const { return level_funs_->House ? level_funs_->House->RoomProvide : 0; }
int32_t BuildingInfoData::MoneyLimit() const { return level_funs_->Product ? level_funs_->Product->MaxGold : 0; }
int32_t BuildingInfoData::MoneyProduct() const { return level_funs_->Product ? level_funs_->Product->GoldSpeed : 0; }

// True while the player's one house is at the CREATE status and has nobody assigned.
bool BuildingInfoData::IsFirstBuildHouseForGuide() const {
  return info_.status() == proto::CREATE && HaveFunc(proto::BFT_House) && info_.risker_id() <= 0 &&
         PlayerDataManager::S().GetBuildingCountByType(proto::BFT_House) == 1;
}

bool BuildingInfoData::IsMakeEquipBuilding() const {
  if (HaveFunc(proto::BFT_Equip) || HaveFunc(proto::BFT_Product) || HaveFunc(proto::BFT_Collect)) return true;
  // A shop counts only if what it yields is something other than coins.
  return level_funs_->Sale && level_funs_->Sale->ProduceItemID != Consts::ID_COIN();
}

// Asks in turn for a next level, for room under the city's limit, and for the materials.
bool BuildingInfoData::CanBuildingLevelUp() const {
  if (!next_level_config_) return false;
  const PlayerDataManager& store = PlayerDataManager::S();
  const int32_t city_level = store.RoleLevel();
  // A city level without a limit allows it, whatever the levels below it allowed.
  const int32_t limit = ConfigMgrHelp::GetCanConstructBuildingNumByLv(city_level, *next_level_config_);
  // The minimum city level is tested only where a limit exists; without one, the cost alone
  // decides.
  if (limit != ConfigMgrHelp::No_Building_Limit) {
    if (city_level < ConfigMgrHelp::BuildingLevelMinCityLevel(next_level_config_->ID)) return false;
    if (CountAtOrGoingTo(*level_config_, *next_level_config_) >= limit) return false;
  }
  // The cost is filed under the level being left, not the one being reached. Without a cost row
  // the building cannot be raised.
  const auto cost = store.GetBuildingCost(config_->ID, level_config_->Level);
  return cost && CanAfford(*cost);
}

// Buildings that are still being raised from the current level already take up a place. With a
// limit of 3, two buildings at the next level and one on its way there make 3, so no further one
// may start.
int32_t BuildingInfoData::CountAtOrGoingTo(const row::BuildingLevel& current, const row::BuildingLevel& next) {
  return static_cast<int32_t>(std::ranges::count_if(PlayerDataManager::S().Buildings(), [&](const auto& entry) {
    const row::BuildingLevel& level = *entry.second->LevelConfig();
    return (level.BuidlingID == next.BuidlingID && level.Level >= next.Level) ||
           (level.ID == current.ID && entry.second->GetBuildingStatus() == proto::UP);
  }));
}

// Not the opposite of HasWorker: for a level that needs no worker both are false.
bool BuildingInfoData::IsNoWorker() const { return level_funs_->NeedWork && info_.production_risker_id() <= 0; }
bool BuildingInfoData::HasWorker() const { return level_funs_->NeedWork && info_.production_risker_id() > 0; }

// Collecting buildings list their workers in a field of their own, so the two tests above do not
// cover them.
bool BuildingInfoData::IsNoCollect() const {
  return HaveFunc(proto::BFT_Collect) && info_.mineral_risker_ids().empty();
}

// Merges by index: a line that the list does not name stays as it was.
void BuildingInfoData::SetProduceList(const Records<proto::BuildingProductionInfo>& lines) {
  for (const auto& line : lines) UpdateProduct(line);
  product_state_.reset();
}

void BuildingInfoData::UpdateProduct(const proto::BuildingProductionInfo& line) {
  production_list_.insert_or_assign(line.index(), line);
  product_state_.reset();
}

// Only the index of the argument counts; the end time is that of the stored line. An unknown line
// and one already past its end both give 0.
float BuildingInfoData::GetRemainTime(const proto::BuildingProductionInfo& line) const {
  const auto stored = production_list_.find(line.index());
  if (stored == production_list_.end()) return 0;
  return static_cast<float>(std::max(0.0, TimerManager::S().DiffTime(stored->second.end_time()).TotalSeconds()));
}

// Gives the lines in the order of their numbers, counting from 1 up to the number of lines, so it
// expects numbering without gaps. The pointers lead into the stored list; use them before the
// lines are updated again.
std::vector<Ptr<const proto::BuildingProductionInfo>> BuildingInfoData::NumberedLines() const {
  std::vector<Ptr<const proto::BuildingProductionInfo>> lines;
  for (int32_t index = 1; index <= std::ssize(production_list_); ++index) {
    if (production_list_.contains(index)) lines.emplace_back(&production_list_.at(index));
  }
  return lines;
}

bool BuildingInfoData::HasLineStoppedBy(proto::BuildingProducterStatus reason) const {
  return std::ranges::any_of(NumberedLines(), [&](auto line) {
    return std::count(line->stop_reason().begin(), line->stop_reason().end(), reason) > 0;
  });
}

bool BuildingInfoData::HasLineWithItem() const {
  return std::ranges::any_of(NumberedLines(), [](auto line) { return line->item_id() > 0; });
}

proto::BuildingProducterStatus BuildingInfoData::ProductState() const {
  if (!product_state_) product_state_ = GetProductState();
  return *product_state_;
}

// The order is the precedence, and the first match wins: a building with no worker and a full
// store reports NOT_RISKER.
proto::BuildingProducterStatus BuildingInfoData::GetProductState() const {
  if (IsNoWorker()) return proto::NOT_RISKER;
  if (IsGoldFull()) return proto::GOLD_FULL;
  if (IsWearhouseFull()) return proto::KNAPSACK_FULL;
  if (IsAllLackMaterial()) return proto::STOP_PRODUCTER;
  return IsProduct() ? proto::PRODUCTER : proto::NORMAL;
}

bool BuildingInfoData::IsGoldFull() const {
  // Sellers and houses go by the time in the record, other buildings by the stop reasons of their
  // lines.
  if (level_funs_->Sale || level_funs_->House) return TimerManager::S().TimeDiff(info_.gold_full_time()) > TimeSpan();
  return HasLineStoppedBy(proto::GOLD_FULL);
}

bool BuildingInfoData::IsWearhouseFull() const { return HasLineStoppedBy(proto::KNAPSACK_FULL); }

// Idle lines are left out of account, and one line in any status other than STOP_PRODUCTER is
// enough for false. With no lines, or idle ones only, nothing lacks material.
bool BuildingInfoData::IsAllLackMaterial() const {
  bool any_lacks = false;
  for (const auto& [index, line] : production_list_) {
    if (line.building_producter_status() == proto::NORMAL) continue;
    if (line.building_producter_status() != proto::STOP_PRODUCTER) return false;
    any_lacks = true;
  }
  return any_lacks;
}

bool BuildingInfoData::IsProduct() const {
  if (HaveFunc(proto::BFT_Collect) && !info_.mineral_risker_ids().empty()) return true;
  // Enough for a seller, because GetProductState has ruled out a missing worker before it asks.
  if (HaveFunc(proto::BFT_Sell)) return true;
  return (HaveFunc(proto::BFT_Product) || HaveFunc(proto::BFT_Equip)) && HasLineWithItem();
}

// A line runs when it has an item and no stop reason. A building without lines does not count as
// stopped.
bool BuildingInfoData::IsStopProduct() const {
  const auto is_running = [](auto line) { return line->item_id() > 0 && line->stop_reason().empty(); };
  return !production_list_.empty() && std::ranges::none_of(NumberedLines(), is_running);
}

// A seller is judged by its whole state, other buildings by whether a line has an item.
bool BuildingInfoData::IsProductNoStart() const {
  return HaveFunc(proto::BFT_Sell) ? ProductState() != proto::PRODUCTER : !HasLineWithItem();
}

bool BuildingInfoData::IsSuspend() const { return !production_list_.empty() && (!HasLineWithItem() || !HasWorker()); }

bool BuildingInfoData::HaveGold() const {
  const auto has_run_long_enough = [this](const auto& function) {
    const double remaining = TimerManager::S().DiffTime(info_.gold_full_time()).TotalSeconds();
    // True once the building has filled for longer than ShowTime. With 600 seconds to fill and a
    // ShowTime of 60, that is when fewer than 540 remain.
    return remaining < static_cast<double>(function.ProduceGoldTime) - function.ShowTime;
  };
  if (level_funs_->Sale) return has_run_long_enough(*level_funs_->Sale);
  if (level_funs_->House) return has_run_long_enough(*level_funs_->House);
  // Buildings without a sale or house function go by the gold they hold, and those that collect
  // never show any.
  return !level_funs_->Collect && info_.production_gold() >= Constants()->BUILDING_SELL_GOLDNUM;
}

// Clears the caller's list before filling it. Reasons and items are each listed once across all
// lines, with the missing worker in front.
std::vector<proto::BuildingProducterStatus> BuildingInfoData::GetStopReason(std::vector<int32_t>& needed_items) const {
  needed_items.clear();
  std::vector<proto::BuildingProducterStatus> reasons;
  if (IsNoWorker()) reasons.push_back(proto::NOT_RISKER);
  for (const auto line : NumberedLines()) {
    for (int i = 0; i < line->stop_reason_size(); ++i) AppendOnce(reasons, line->stop_reason(i));
    for (const auto& need : line->production_need_item()) AppendOnce(needed_items, need.item_id());
  }
  return reasons;
}

proto::BuildingProducterStatus BuildingInfoData::GetMainStopReasson() const {
  std::vector<int32_t> needed_items;
  const auto reasons = GetStopReason(needed_items);
  // Picks the earliest entry of the reasons that is also a main one, so the order of the reasons
  // decides and not that of the array.
  const auto main = std::ranges::find_first_of(reasons, kMainStopReasons);
  return main == reasons.end() ? proto::NORMAL : *main;
}

}  // namespace game
