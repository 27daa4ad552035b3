/*
 * Keeps a short history, newest first, for one owner. New entries pass through Add, which drops
 * repeats and trims the oldest, and Load feeds saved records through the same path. Save writes
 * the entries in their current order, which Load relies on.
 */
#include "game/data/models/recent_log.h"

#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/consts.h"
#include "game/data/recent/base_recent.h"
#include "game/net/wire/proto_tool.h"

namespace game {

void RecentLog::Add(Shared<BaseRecent> entry) {
  if (!entry || entry->Data().type() == proto::Recent::None) return;
  if (RepeatsNewest(*entry)) entries_.erase(entries_.begin());
  entries_.insert(entries_.begin(), std::move(entry));
  // Each call adds at most one entry, so dropping one is enough to keep the limit.
  if (std::ssize(entries_) > Consts::MaxRecentCount) entries_.pop_back();
}

bool RecentLog::RepeatsNewest(const BaseRecent& entry) const {
  if (entries_.empty()) return false;
  const proto::CastleLogEventData& newest = entries_.front()->Data();
  const proto::CastleLogEventData& next = entry.Data();
  if (newest.type() != next.type()) return false;
  // An adventurer's log tells entries apart by building, a building's log by adventurer.
  return owner_ == Owner::kRisker ? newest.building_id() == next.building_id() : newest.risker_id() == next.risker_id();
}

void RecentLog::Save(int64_t owner_id) const {
  if (entries_.empty()) return;
  std::vector<proto::CastleLogEventData> records;
  for (const auto& entry : entries_) records.push_back(entry->Data());
  UAppliaction::S().PerisitKey(std::to_string(owner_id), ProtoTool::Serialize(records));
}

void RecentLog::Load(int64_t owner_id) {
  const std::string key = std::to_string(owner_id);
  const std::optional<std::string> bytes = UAppliaction::S().TryGetPersistKey(key);
  if (!bytes) return;
  try {
    const auto records = ProtoTool::DeserializeList<proto::CastleLogEventData>(*bytes);
    // Add puts each entry in front, so the oldest has to go in first to restore the saved order.
    for (auto record = records.rbegin(); record != records.rend(); ++record) Add(BaseRecent::Create(*record));
  } catch (const ProtocolError& error) {
    if (owner_ == Owner::kRisker) Debuger::LogError(error.what());
    UAppliaction::S().PerisitKey(key, std::nullopt);
  }
}

}  // namespace game
