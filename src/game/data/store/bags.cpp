// The store's bags, and prices in diamonds.
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/prices.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/item_data.h"
#include "game/data/store/state.h"

namespace game {
namespace {

// Adds up units, not stacks: two matching stacks of 30 and 12 give 42. The predicate gets the item
// itself, so the bag must hold no null.
template <class Predicate>
int64_t SumOfStacks(const Bag& bag, Predicate matches) {
  int64_t sum = 0;
  for (const auto& [id, item] : bag) {
    if (matches(*item)) sum += item->Num();
  }
  return sum;
}

template <class Predicate>
int64_t SumOfStacks(const std::map<proto::BarnType, Bag>& bags, Predicate matches) {
  int64_t sum = 0;
  for (const auto& [barn, bag] : bags) sum += SumOfStacks(bag, matches);
  return sum;
}

// Gathers what the price of finishing early depends on. An id of 0 or less means that no such work
// is being priced, and its fact keeps its default. With three buildings of the constructed kind,
// one of them a default building, built_by_player is 2.
FinishFacts FactsOfFinish(const PlayerDataManager& store, int32_t build_construct, int32_t build_level_up,
                          int32_t item_id) {
  const auto is_built_by_player = [](const auto& building) { return !building->Info().is_default_building(); };
  const auto is_upgraded = [](const auto& building) { return building->Level() > 1; };
  FinishFacts facts;
  facts.item_id = item_id;
  facts.produced = store.ProductionNum(item_id);
  facts.constructed_id = build_construct;
  if (build_construct > 0) {
    facts.built_by_player =
        static_cast<int32_t>(std::ranges::count_if(store.GetBuildingsByConfigId(build_construct), is_built_by_player));
  }
  facts.upgraded_id = build_level_up;
  if (build_level_up > 0) {
    facts.kind_reached_level_2 = std::ranges::any_of(store.GetBuildingsByConfigId(build_level_up), is_upgraded);
  }
  return facts;
}

}  // namespace

// The item carries the stack's new total, not a change: a stack of 5 that gets num 8 holds 8, and
// num 0 removes it. The stack's ItemData is replaced, not edited, so a pointer taken earlier keeps
// the old count.
bool PlayerDataManager::TryToAdd(const proto::Item& item) {
  // Equipment that comes or goes can change who has something better to wear, whichever way the
  // count moves.
  if (FindRow<row::Equip>(item.type())) SetCheckEquipDirty();
  if (item.num() != 0) {
    state_->bags[item.barn_type()].insert_or_assign(item.id(), MakeShared<ItemData>(item));
  } else if (state_->bags.contains(item.barn_type())) {
    state_->bags[item.barn_type()].erase(item.id());
  }
  return true;
}

// Drops the two bags whole and leaves other barn types alone. References from MainItems and
// pointers from TempItems are dead afterwards.
void PlayerDataManager::ClearBarn() {
  state_->bags.erase(proto::BT_MAIN);
  state_->bags.erase(proto::BT_TEMP);
}

// Counts stacks, not units: two stacks of 50 make 2.
int32_t PlayerDataManager::GetCountByBarnType(proto::BarnType barn) const {
  return state_->bags.contains(barn) ? static_cast<int32_t>(state_->bags.at(barn).size()) : 0;
}

// The index makes an empty main bag where there is none, so the reference is valid even before the
// first item.
const Bag& PlayerDataManager::MainItems() const { return state_->bags[proto::BT_MAIN]; }

// Null means that there is no such bag. One whose last stack was removed is still returned, empty.
Ptr<const Bag> PlayerDataManager::TempItems() const {
  return state_->bags.contains(proto::BT_TEMP) ? &state_->bags.at(proto::BT_TEMP) : nullptr;
}

Shared<ItemData> PlayerDataManager::GetItemDataByUniqueId(int64_t id) const { return ValueAt(MainItems(), id); }

int64_t PlayerDataManager::GetItemNumByType(int32_t item_id) const {
  return SumOfStacks(state_->bags, [&](const ItemData& item) { return item.Type() == item_id; });
}

// Goes by the category in the item's config, over all bags. Items without a config row are left
// out.
int64_t PlayerDataManager::GetItemCount(proto::ItemType type) const {
  return SumOfStacks(state_->bags, [&](const ItemData& item) { return item.Config && item.Config->Type == type; });
}

// Looks in the main bag alone, unlike GetItemNumByType.
int64_t PlayerDataManager::GetItemDataNumByConfigId(int32_t item_id) const {
  return SumOfStacks(MainItems(), [&](const ItemData& item) { return item.Config && item.Config->ID == item_id; });
}

// Fills missing with the shortfall only: a need of 10 against 7 held in all bags gives an entry of
// 3. The two lists must be different objects, since missing is emptied before needs is read.
bool PlayerDataManager::HaveEnoughItem(const std::vector<proto::Item>& needs, std::vector<proto::Item>& missing) const {
  missing.clear();
  for (const proto::Item& need : needs) {
    const int64_t lack = need.num() - GetItemNumByType(need.type());
    if (lack <= 0) continue;
    proto::Item& item = missing.emplace_back();
    item.set_type(need.type());
    item.set_num(static_cast<int32_t>(lack));
  }
  return missing.empty();
}

int32_t PlayerDataManager::ProductionNum(int32_t item_id) const {
  const auto record = std::ranges::find(ProductionRecordList, item_id, &proto::ProductionItem::item_id);
  return record == ProductionRecordList.end() ? 0 : record->item_count();
}

int64_t PlayerDataManager::CalDiamondCost(const std::vector<proto::Item>& missing) const {
  int64_t cost = 0;
  for (const proto::Item& item : missing) cost += AssetToDiamondUtils::AssetsToDiamonds(item.type(), item.num());
  return cost;
}

int32_t PlayerDataManager::GetItemExchangeToMoney(int32_t item_id, float count) const {
  // This comes before the rate is looked up, so a free first sale needs no exchange row.
  if (IsFirstSaleFree(*ExcelToJSONConfigManager::Current(), item_id, ProductionNum(item_id))) return 0;
  const auto rate = FindRow<row::MoneyExchange>([&](const auto& each) { return each.FromID == item_id; });
  if (!rate) {
    Debuger::LogErrorFormat("itemID:{0} exchange item no found", item_id);
    return 0;
  }
  return DiamondsForYield(*rate, count);
}

// The price follows the seconds left until end_time, together with the facts on what is being
// finished.
int32_t PlayerDataManager::QuickCompletDiamondCost(int64_t end_time, int32_t build_construct, int32_t build_level_up,
                                                   int32_t item_id) const {
  return DiamondsToFinish(*ExcelToJSONConfigManager::Current(), TimerManager::S().DiffTime(end_time).TotalSeconds(),
                          FactsOfFinish(*this, build_construct, build_level_up, item_id));
}

}  // namespace game
