/*
 * Decides which adventurers a roster lists, from one shared array of button flags and the tab of
 * the roster. A click goes through `SetFilterBtnCheck`, which changes flags, keeps the "all" flag
 * in step and then calls the listener. `IsFilterData` reads the flags: it tests the job, and,
 * where the "all" flag is off, also the profession or trade and whether the adventurer is free.
 * Flags are found by position, so a button's number is its index in the array.
 */
#include "game/risker/adventurer_bag_filter.h"

#include "engine/base/global.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

using F = EAdventureBagFilter;

// Both ends are included when `IsLabJob` looks for the best working ability.
constexpr int32_t kFirstProduction = proto::BuildingProduction, kLastProduction = proto::CurrentCollectProduction;

struct SharedFlags {
  SharedFlags() {
    // Entry i must describe button i, because `IsCheck` and the setters index by the enumerator's
    // value.
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = {static_cast<F>(i), true};
  }
  AdventurerBagFilterSubSystem::Flags flags;
};

// The buttons that belong to a tab, the "all" button aside.
bool OfTab(RiskerListTabType tab, int32_t filter) {
  switch (tab) {
    case RiskerListTabType::Lab:
      // 3 and 4 are free and at work, 11 to 16 the trades. The fight tab has the same split with 1
      // and 2, then 5 to 10.
      return filter == 3 || filter == 4 || (filter >= 11 && filter <= 16);
    case RiskerListTabType::Fight:
      return filter == 1 || filter == 2 || (filter >= 5 && filter <= 10);
    case RiskerListTabType::All:
      return filter >= 1 && filter <= 16;
  }
  return false;
}

}  // namespace

AdventurerBagFilterSubSystem::Flags& AdventurerBagFilterSubSystem::FilterBtnDataArray() {
  return Global<SharedFlags>().flags;
}

void AdventurerBagFilterSubSystem::CheckAll(bool on) {
  for (AdventurerBagFilterBtnData& flag : FilterBtnDataArray()) flag.IsCheck = on;
}

bool AdventurerBagFilterSubSystem::IsCheck(EAdventureBagFilter filter) const {
  const auto index = static_cast<size_t>(filter);
  // A negative value becomes a huge `size_t` and fails the bound like one that is too large, so
  // unknown buttons read as off.
  return index < FilterBtnDataArray().size() && FilterBtnDataArray()[index].IsCheck;
}

void AdventurerBagFilterSubSystem::SetFilterBtnCheck(int32_t filter) {
  Flags& flags = FilterBtnDataArray();
  if (filter >= 1 && filter < static_cast<int32_t>(F::EMax)) {
    flags[static_cast<size_t>(filter)].IsCheck = !flags[static_cast<size_t>(filter)].IsCheck;
    // A single button can complete or break the full set, so the "all" flag is worked out anew
    // before the listener is called.
    JustFilterAllBtnState();
  } else if (filter == static_cast<int32_t>(F::All)) {
    CheckFilterAllBtn();
  }
  if (AdventuererFilterTypeChangeEvent) AdventuererFilterTypeChangeEvent();
}

void AdventurerBagFilterSubSystem::JustFilterAllBtnState() {
  Flags& flags = FilterBtnDataArray();
  bool all = true;
  for (int32_t filter = 1; filter < static_cast<int32_t>(F::EMax); ++filter) {
    // Only buttons of the current tab count. On the lab tab, switching off 12 clears the "all"
    // flag; switching it on again restores the flag if 3, 4, 11 and 13 to 16 are on, whatever 1, 2
    // and 5 to 10 say.
    if (OfTab(tabTyp, filter)) all = all && flags[static_cast<size_t>(filter)].IsCheck;
  }
  flags[0].IsCheck = all;
}

void AdventurerBagFilterSubSystem::CheckFilterAllBtn() {
  Flags& flags = FilterBtnDataArray();
  if (tabTyp == RiskerListTabType::All) return CheckAll(flags[0].IsCheck);
  flags[0].IsCheck = !flags[0].IsCheck;
  for (int32_t filter = 1; filter < static_cast<int32_t>(F::EMax); ++filter) {
    if (OfTab(tabTyp, filter)) flags[static_cast<size_t>(filter)].IsCheck = flags[0].IsCheck;
  }
}

bool AdventurerBagFilterSubSystem::IsFilterData(const RiskerInfoData& risker) const {
  const proto::RiskerJobType job = risker.Info().risker_job();
  // With "all" on, the single flags are not consulted and the tab's job alone decides.
  if (IsCheck(F::All) || tabTyp == RiskerListTabType::All) {
    if (tabTyp == RiskerListTabType::Fight) return job == proto::FightRisker;
    if (tabTyp == RiskerListTabType::Lab) return job == proto::LifeRisker;
    return true;
  }
  if (tabTyp == RiskerListTabType::Fight) {
    // All three must hold. With "all" off, a busy thief is listed only if both `EF_Thief` and
    // `EF_Work` are on.
    return job == proto::FightRisker && IsWorkJob(risker) && IsWorkOrFree(risker);
  }
  if (tabTyp == RiskerListTabType::Lab) return job == proto::LifeRisker && IsLabJob(risker) && IsWorkOrFree(risker);
  return false;
}

// An adventurer whose profession has no row cannot be placed under any button, and is listed under none.
bool AdventurerBagFilterSubSystem::IsWorkJob(const RiskerInfoData& risker) const {
  const auto profession = FindRow<row::PeopleProfession>(risker.Info().career());
  if (!profession) {
    Debuger::LogErrorFormat("Adventurer {0} has the profession {1}, which has no row", risker.ID(),
                            risker.Info().career());
    return false;
  }
  return IsCarrerType(profession->ProfessionTypeID);
}

// A villager, who has no trade yet, goes under the job that its best working ability is for.
bool AdventurerBagFilterSubSystem::IsLabJob(const RiskerInfoData& risker) const {
  const auto profession = FindRow<row::PeopleProfession>(risker.Info().career());
  // Only the villager type is judged by ability. A missing row also goes to `IsWorkJob`, which
  // logs it and refuses.
  if (!profession || profession->ProfessionTypeID != static_cast<int32_t>(RiskerCarrerType::ERCT_Life)) {
    return IsWorkJob(risker);
  }
  int32_t best_value = 0, best_type = 0;
  for (const proto::RiskerPropertyValue& property : risker.Info().properties()) {
    if (property.type() < kFirstProduction || property.type() > kLastProduction) continue;
    // The comparison is strict, so the first of equal values wins: of 30, 45 and 45 the second
    // decides. With no value above zero the type stays 0.
    if (property.value() > best_value) best_value = property.value(), best_type = property.type();
  }
  return IsLifeType(best_type);
}

bool AdventurerBagFilterSubSystem::IsCarrerType(int32_t type) const {
  using C = RiskerCarrerType;
  switch (static_cast<C>(type)) {
    case C::ERCT_None:
      // A row of type 0 passes whichever profession buttons are on; `IsWorkOrFree` still has its
      // say.
      return true;
    case C::ERCT_Life:
      return tabTyp == RiskerListTabType::Lab;
    case C::ERCT_Fight:
      return tabTyp == RiskerListTabType::Fight && IsCheck(F::EF_NoJob);
    case C::ERCT_Fighter:
    case C::ERCT_Wizard:
    case C::ERCT_Thief:
    case C::ERCT_Archer:
    case C::ERCT_Priest:
      // Both enums list these professions in the same order, so the distance from the first
      // carries over: type 5 gives 6 + 5 - 3 = 8, `EF_Thief`. Reordering either enum breaks this.
      return IsCheck(
          static_cast<F>(static_cast<int32_t>(F::EF_Fighter) + type - static_cast<int32_t>(C::ERCT_Fighter)));
    case C::ERCT_Builder:
    case C::ERCT_Producer:
    case C::ERCT_Salesman:
    case C::ERCT_Farmer:
    case C::ERCT_Gatherer:
    case C::ERCT_Cook:
      // The trades map the same way from 100: type 103 gives 11 + 103 - 100 = 14, `EL_Farmer`.
      return IsCheck(
          static_cast<F>(static_cast<int32_t>(F::EL_Builder) + type - static_cast<int32_t>(C::ERCT_Builder)));
  }
  return false;
}

// By what the ability is for: farming goes with the farmers, selling for gold with the salesmen.
bool AdventurerBagFilterSubSystem::IsLifeType(int32_t property) const {
  switch (property) {
    case proto::BuildingProduction:
      return IsCheck(F::EL_Builder);
    case proto::MakeProduction:
      return IsCheck(F::EL_Producer);
    case proto::FarmeProduction:
      return IsCheck(F::EL_Farmer);
    case proto::CollectProduction:
      return IsCheck(F::EL_Gatherer);
    case proto::GoldProduction:
      return IsCheck(F::EL_Salesman);
    case proto::CookProduction:
      return IsCheck(F::EL_Cook);
    default:
      return false;
  }
}

bool AdventurerBagFilterSubSystem::IsWorkOrFree(const RiskerInfoData& risker) const {
  const bool free = risker.IsFree();
  // Free and at work are separate buttons, so with both off nobody passes.
  if (tabTyp == RiskerListTabType::Fight) return (IsCheck(F::EF_Free) && free) || (IsCheck(F::EF_Work) && !free);
  if (tabTyp == RiskerListTabType::Lab) return (IsCheck(F::EL_Free) && free) || (IsCheck(F::EL_Work) && !free);
  return false;
}

}  // namespace game
