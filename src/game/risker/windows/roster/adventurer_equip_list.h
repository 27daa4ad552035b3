#pragma once

#include <array>
#include <vector>

#include "game/risker/equip_utils.h"
#include "game/ui/window.h"

namespace game {

struct EquipData;

// One slot of a roster line: the worn piece's picture in its quality frame, or an empty cell.
class AdventurerEquipItem {
 public:
  explicit AdventurerEquipItem(Ref<Node> root = {});
  // None empties the slot.
  void SetEquip(const Shared<EquipData>& piece);

 private:
  Ref<Node> root_;
  Shared<EquipData> equip_;
};

// The six slots of a roster line, each filled by the worn piece of its type.
class AdventurerEquipList {
 public:
  static constexpr std::array kSlotTypes = {EquipType::eHelmet,   EquipType::eWeapon,    EquipType::eCoat,
                                            EquipType::eTrousers, EquipType::eOrnaments, EquipType::eShose};

  explicit AdventurerEquipList(Ref<Node> grid);
  // A piece of no slot's type is logged and left out.
  void Refresh(const std::vector<Shared<EquipData>>& worn);

 private:
  std::array<AdventurerEquipItem, kSlotTypes.size()> slots_;
  std::vector<Shared<EquipData>> equips_;
};

}  // namespace game
