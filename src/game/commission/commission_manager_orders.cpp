// The order board. Each order keeps its slot in the device's preferences, under its id.
#include <set>

#include "engine/platform/preferences.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"

namespace game {
namespace {

// A new order that has to look further than this for a slot waits for the next pass.
constexpr int kLongestSlotSearch = 15;
constexpr int kWaitingSlot = 1;

bool IsOnOrderBoard(const proto::CommissionInfo& order) {
  return order.status() != proto::CST_None && order.status() != proto::CST_SUCCESS &&
         order.start_next_refresh_time() >= 0 && order.next_refresh_time() >= 0;
}

bool TakeOrderSlot(int64_t id, std::set<int>& taken) {
  const int slots = std::max(1, Constants()->MaxOrderPoint);
  const std::string key = std::to_string(id);
  const bool is_new = !Preferences::Has(key);
  const int64_t wish = is_new ? static_cast<int32_t>(id) : Preferences::GetInt(key);
  int slot = static_cast<int>(std::abs(wish) % slots);
  int steps = 0;
  for (; taken.contains(slot) && steps <= slots; ++steps) slot = (slot + 1) % slots;
  if (steps > slots) LogError("Break");
  const bool waits = is_new && steps > kLongestSlotSearch;
  Preferences::SetInt(key, waits ? kWaitingSlot : slot);
  if (!waits) taken.insert(slot);
  return !waits;
}

}  // namespace

CommissionList CommissionManager::GetOrderComissions() const {
  CommissionList board;
  std::set<int> taken;
  for (const auto& order : Select(&CommissionInfoData::IsOrderCommission)) {
    if (!IsOnOrderBoard(order->Info())) {
      Preferences::Remove(std::to_string(order->Id()));
    } else if (TakeOrderSlot(order->Id(), taken)) {
      board.push_back(order);
    }
  }
  return board;
}

}  // namespace game
