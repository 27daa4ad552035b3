// The orders in which adventurers are listed.
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"

namespace game {
namespace {

using RiskerOrder = int (*)(const RiskerInfoData&, const RiskerInfoData&);

// Compares instead of subtracting, since a 64-bit difference could overflow or lose its sign when
// cut to int. For 3 and 5 it gives 0 - 1 = -1, which puts 3 first.
int LowerFirst(int64_t a, int64_t b) { return (a > b) - (a < b); }
// Flags passed here become 0 or 1, so those that are set come first.
int HigherFirst(int64_t a, int64_t b) { return LowerFirst(b, a); }

// A later key is evaluated only while all earlier ones tie; 0 means that every key tied.
int FirstDecisive(const RiskerInfoData& a, const RiskerInfoData& b, std::initializer_list<RiskerOrder> keys) {
  for (const RiskerOrder key : keys) {
    if (const int order = key(a, b)) return order;
  }
  return 0;
}

// Null for a type without an order, which SortWithSortType takes as leaving the list alone.
RiskerOrder OrderOfSortType(SortType type) {
  switch (type) {
    case SortType::Default:
      return RiskerInfoData::SortRiskerDefault;
    case SortType::Level:
      return RiskerInfoData::SortRiskerLevel;
    case SortType::Quality:
      return RiskerInfoData::SortRiskerQuality;
    case SortType::Power:
      return RiskerInfoData::SortRiskerPower;
    default:
      return nullptr;
  }
}

}  // namespace

int RiskerInfoData::SortByTime(const RiskerInfoData& a, const RiskerInfoData& b) {
  return LowerFirst(a.info_.create_time(), b.info_.create_time());
}

int RiskerInfoData::SortByLevel(const RiskerInfoData& a, const RiskerInfoData& b) {
  return HigherFirst(a.Level(), b.Level());
}

int RiskerInfoData::SortByPower(const RiskerInfoData& a, const RiskerInfoData& b) {
  return HigherFirst(a.Power(), b.Power());
}

// Unlike level and power, the smaller number comes first here.
int RiskerInfoData::SortByQuality(const RiskerInfoData& a, const RiskerInfoData& b) {
  return LowerFirst(a.info_.quality(), b.info_.quality());
}

int RiskerInfoData::SortRiskerDefault(const RiskerInfoData& a, const RiskerInfoData& b) {
  if (a.ID() == b.ID()) return 0;
  if (const int order = HigherFirst(a.info_.is_lead(), b.info_.is_lead())) return order;
  if (const int order = HigherFirst(a.IsNew, b.IsNew)) return order;
  // This searches the transition table for both adventurers, and it runs only when the cheaper
  // flags above have tied.
  if (const int order = HigherFirst(a.CanChangeJob(), b.CanChangeJob())) return order;
  if (const int order = HigherFirst(a.HaveBetterEquip, b.HaveBetterEquip)) return order;
  return SortRiskerQuality(a, b);
}

// The three orders share the same four keys and differ in which comes first. At equal level,
// quality 2 goes before quality 3 whatever their power; the earliest created wins a full tie.
int RiskerInfoData::SortRiskerLevel(const RiskerInfoData& a, const RiskerInfoData& b) {
  return FirstDecisive(a, b, {SortByLevel, SortByQuality, SortByPower, SortByTime});
}

int RiskerInfoData::SortRiskerQuality(const RiskerInfoData& a, const RiskerInfoData& b) {
  return FirstDecisive(a, b, {SortByQuality, SortByLevel, SortByPower, SortByTime});
}

int RiskerInfoData::SortRiskerPower(const RiskerInfoData& a, const RiskerInfoData& b) {
  return FirstDecisive(a, b, {SortByPower, SortByQuality, SortByLevel, SortByTime});
}

// Depends on the timer as well as the record: once the recovery time is over this turns false,
// even though ResetInfo is still set.
bool RiskerInfoData::IsResting() const {
  return ResetInfo && !TimerManager::S().IsTimeOut(ResetInfo->recovery_end_time());
}

// Resting adventurers come first. The closing comparison of ids, higher first, means that only
// records with the same id compare as equal.
int RiskerInfoData::CompareTo(const RiskerInfoData& other) const {
  if (const int order = HigherFirst(IsResting(), other.IsResting())) return order;
  if (const int order = FirstDecisive(*this, other, {SortByQuality, SortByLevel})) return order;
  return HigherFirst(ID(), other.ID());
}

void RiskerInfoData::SortWithSortType(SortType type, std::vector<Shared<RiskerInfoData>>& riskers) {
  const RiskerOrder order = OrderOfSortType(type);
  // The sort is stable, so adventurers that tie on every key keep the order they came in. Only a
  // negative result counts as before, as a strict ordering requires.
  if (order) std::ranges::stable_sort(riskers, [order](const auto& a, const auto& b) { return order(*a, *b) < 0; });
}

std::function<bool(const RiskerInfoData&)> RiskerInfoData::TabTypeToCareerType(RiskerListTabType tab) {
  // The tab is captured by value, so the filter can outlive this call. Every job other than
  // FightRisker belongs to the Lab tab.
  return [tab](const RiskerInfoData& risker) {
    const bool fights = risker.info_.risker_job() == proto::FightRisker;
    return tab == RiskerListTabType::All || tab == (fights ? RiskerListTabType::Fight : RiskerListTabType::Lab);
  };
}

}  // namespace game
