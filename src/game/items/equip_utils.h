#pragma once

namespace game {

class RiskerInfoData;
struct EquipData;

// Who can wear what, and what is worth wearing.
struct EquipUtils {
  static bool IsBetterEquip(const RiskerInfoData& risker, const EquipData& in_bag);
};

}  // namespace game
