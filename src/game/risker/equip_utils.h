#pragma once

#include <cstdint>

namespace game {

// Where a piece is worn: an `Equip` row's `Type`.
enum class EquipType : int32_t { eHelmet = 1, eWeapon = 2, eCoat = 3, eTrousers = 4, eOrnaments = 5, eShose = 6 };

class RiskerInfoData;
struct EquipData;

// Who can wear what, and what is worth wearing.
struct EquipUtils {
  static bool CanWearEquip(const EquipData& piece, const RiskerInfoData& risker);
  // Each is true if its limit lets the adventurer wear the piece.
  static bool IsJobLimit(const EquipData& piece, const RiskerInfoData& risker);
  static bool IsProfessionLimit(const EquipData& piece, const RiskerInfoData& risker);
  static bool IsLevelLimit(const EquipData& piece, const RiskerInfoData& risker);
  static bool IsSexLimit(const EquipData& piece, const RiskerInfoData& risker);
  static bool IsRaceLimit(const EquipData& piece, const RiskerInfoData& risker);
  // Anything suits a fighter; a worker wants what helps in the trade they are best at.
  static bool IsSuit(const EquipData& piece, const RiskerInfoData& risker);
  static bool IsBetterEquip(const RiskerInfoData& risker, const EquipData& in_bag);
};

}  // namespace game
