/*
 * Draws the worn equipment of a roster line, one cell for each equipment type. Refresh empties all
 * cells, then finds each piece's cell by its type and hands the piece over. A cell shows the
 * piece's picture and quality or, without a piece, hides both and changes its background.
 */
#include "game/risker/windows/roster/adventurer_equip_list.h"

#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/equip_data.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

// Matched to kSlotTypes by position, so both lists must keep the same order and length: index 1 is
// "EquipWeapon" here and eWeapon there.
constexpr const char* kSlotNames[] = {"EquipHelmet",   "EquipWeapon",    "EquipCoat",
                                      "EquipTrousers", "EquipOrnaments", "EquipShose"};
constexpr std::string_view kFilled = "EBDDC1FF", kEmpty = "F1E7D5FF";
constexpr float kIconScale = 0.45f;

// A null root gives a null part, so a cell whose node was not found can still go through the
// checked steps of SetEquip.
template <class T>
Ref<T> Part(const Ref<Node>& root, std::string_view path) {
  return root ? FindChild<T>(root, path) : nullptr;
}

}  // namespace

AdventurerEquipItem::AdventurerEquipItem(Ref<Node> root) : root_(std::move(root)) {}

void AdventurerEquipItem::SetEquip(const Shared<EquipData>& piece) {
  equip_ = piece;
  const int32_t id = piece && piece->EquipInfo ? piece->EquipInfo->config_id() : 0;
  if (const auto bg = Part<Image>(root_, "BgEmpty")) bg->SetColor(HexToColor(piece ? kFilled : kEmpty));
  if (const auto property = Part<Node>(root_, "ImgProperty")) property->SetActive(false);
  const auto quality = Part<Image>(root_, "QualityIcon");
  const auto picture = Part<Image>(root_, "ObjPrefab");
  if (quality) quality->GetNode().SetActive(bool(piece));
  if (picture) picture->GetNode().SetActive(bool(piece));
  if (!piece) return;
  UITools::SetItemQuality2(quality, id);
  UITools::SetItemIcon(picture, id, kIconScale);
}

AdventurerEquipList::AdventurerEquipList(Ref<Node> grid) {
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i] = AdventurerEquipItem(Part<Node>(grid, kSlotNames[i]));
}

void AdventurerEquipList::Refresh(const std::vector<Shared<EquipData>>& worn) {
  equips_ = worn;
  // Pieces only fill cells, so without this a piece that was taken off would stay visible.
  for (AdventurerEquipItem& slot : slots_) slot.SetEquip(nullptr);
  for (const Shared<EquipData>& piece : equips_) {
    if (!piece) {
      Debuger::LogError("_equip[i] == null");
      continue;
    }
    // A piece without Config counts as type 0 and goes through the same search.
    const int32_t type = piece->Config ? piece->Config->Type : 0;
    const auto slot = std::ranges::find(kSlotTypes, static_cast<EquipType>(type));
    if (slot == kSlotTypes.end()) {
      Debuger::LogErrorFormat("Equipment {0} is of the type {1}, which has no slot",
                              piece->EquipInfo ? piece->EquipInfo->config_id() : 0, type);
      continue;
    }
    // The position in kSlotTypes is the cell's index: eCoat is found at 2 and fills slots_[2]. If
    // two pieces share a type, the later one replaces the earlier.
    slots_[static_cast<size_t>(slot - kSlotTypes.begin())].SetEquip(piece);
  }
}

}  // namespace game
