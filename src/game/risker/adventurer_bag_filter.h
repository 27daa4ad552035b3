#pragma once

#include <array>
#include <functional>

#include "game/data/models/risker_info_data.h"

namespace game {

enum class EAdventureBagFilter {
  All = 0,
  EF_Free = 1,
  EF_Work = 2,
  EL_Free = 3,
  EL_Work = 4,
  EF_NoJob = 5,
  EF_Fighter = 6,
  EF_Wizard = 7,
  EF_Thief = 8,
  EF_Archer = 9,
  EF_Priest = 10,
  EL_Builder = 11,
  EL_Producer = 12,
  EL_Salesman = 13,
  EL_Farmer = 14,
  EL_Gatherer = 15,
  EL_Cook = 16,
  EMax = 17,
};

// What a profession row's `ProfessionTypeID` says of the adventurer.
enum class RiskerCarrerType {
  ERCT_None = 0,
  ERCT_Life = 1,
  ERCT_Fight = 2,  // a fighter who has no profession yet
  ERCT_Fighter = 3,
  ERCT_Wizard = 4,
  ERCT_Thief = 5,
  ERCT_Archer = 6,
  ERCT_Priest = 7,
  ERCT_Builder = 100,
  ERCT_Producer = 101,
  ERCT_Salesman = 102,
  ERCT_Farmer = 103,
  ERCT_Gatherer = 104,
  ERCT_Cook = 105,
};

struct AdventurerBagFilterBtnData {
  EAdventureBagFilter BtnType = EAdventureBagFilter::All;
  bool IsCheck = true;
};

// The roster's filter: one flag per filter button, judged for the tab shown. The flags are shared by every roster, so
// they outlive a closed one, but a new roster starts with all of them on.
class AdventurerBagFilterSubSystem {
 public:
  using Flags = std::array<AdventurerBagFilterBtnData, static_cast<size_t>(EAdventureBagFilter::EMax)>;

  static Flags& FilterBtnDataArray();

  void Init() { CheckAll(true); }
  void CheckAll(bool on);
  // Turns a button over, or for `All` all the buttons of the tab; anything else changes nothing. The listener hears of
  // it in every case.
  void SetFilterBtnCheck(int32_t filter);
  bool IsCheck(EAdventureBagFilter filter) const;
  bool IsFilterData(const RiskerInfoData& risker) const;

  RiskerListTabType tabTyp = RiskerListTabType::All;
  std::function<void()> AdventuererFilterTypeChangeEvent;

 private:
  bool IsWorkJob(const RiskerInfoData& risker) const;
  bool IsLabJob(const RiskerInfoData& risker) const;
  bool IsCarrerType(int32_t type) const;
  bool IsLifeType(int32_t property) const;
  bool IsWorkOrFree(const RiskerInfoData& risker) const;
  void JustFilterAllBtnState();
  void CheckFilterAllBtn();
};

}  // namespace game
