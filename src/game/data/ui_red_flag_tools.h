#pragma once

#include <cstdint>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class CommissionInfoData;
class RiskerInfoData;

// The rules for the marks that draw the player's eye: a red dot where something can be done, and a new mark where
// something has come that the player has not looked at.
struct UIRedFlagTools {
  struct Marks {
    bool newFlag = false;
    bool redFlag = false;
  };
  struct MarksByJob {
    Marks life;
    Marks fight;
  };
  struct CommissionMarks {
    bool newFlag = false;
    bool completeFlag = false;
  };

  static bool IsAdventurerNew(int64_t risker_id);
  static void SetAdventurerNewTag(int64_t risker_id);
  static void DeleteAdventererNewTag(int64_t risker_id);
  static bool GetRiskInfoDataEquipRed(const RiskerInfoData& risker);
  static bool GetRiskerInfoDataJobRed(RiskerInfoData& risker);
  static bool GetRiskerRedFlag(RiskerInfoData& risker);
  static void EaseRiskerJobRedFlag(RiskerInfoData& risker);
  static void EaseAllRiskerEquipRedFlag();
  // These two leave the player's own character out.
  static Marks UICastAdventurerRedOrNewFlag();
  static MarksByJob GetAdventuererListNewTag();

  static bool FightCommissionNewFlag();
  static void SetFightCommissionNewFlag();
  static void ClearFightCommissionNewFlag();
  static bool OrderCommissionNewFlag();
  static void SetOrderCommissionNewFlag();
  static void ClearOrderCommissionNewFlag();
  static bool OrderCommissionCanComplete(const Shared<CommissionInfoData>& order);
  static bool OrderCommissionCanCompleteFlag();
  static bool UICastleCommissionMainNewFlag();
  static CommissionMarks GetCommissionMainFlag();

  static bool GetDoubleRewardCommissionFlag();
  static void SetDoubleRewardCommissionFlag(bool is_set);
  // Whether the reminder of double rewards is due: once a day, which turns at two in the morning.
  static bool GetDayFirstDRCF();
  static void SetDayFirstDRCF();
  // The double reward has no timer of the server's to refresh it.
  static bool ServersTimerDoubleRewardRefresh();
  // Reads the reminder's flags and changes nothing.
  static void UpdateDoubleRewardCommissionFlag();

  // The kinds that ask for a dot and that the player has none of.
  static std::vector<int32_t> GetCanBuildList();
  static bool CheckBuildingInRedDot(int32_t building_id, bool check_price);
  static bool IsCanBuild(int32_t building_id, bool check_price);
  // A kind that has once been affordable is remembered, and counts from then on.
  static int32_t GetNewBuildsCount();

  static bool SummonRedFlag();
  // Whether the summon window has been opened in this run.
  static bool& SummonFirstInit();
};

}  // namespace game
