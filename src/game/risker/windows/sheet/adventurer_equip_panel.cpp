/*
 * Runs the equipment part of an adventurer's sheet: six slots, a bag filtered by tabs, and putting
 * on or taking off by tap or by drag. InitEquip gathers the bag from the main store, and
 * RefEquipBag derives the visible cells from it. A tap opens a tip whose button leads back to
 * CallBackPutOn or CallBackTakeOff, while a drag moves a clone of the picture and is settled by
 * what it was released over. Both ways meet in PutOnEquip and TakeOffEquip, which change the
 * lists, slots and figures only once the reply is OK. Init must run first, since it binds the
 * controls and slots everything else uses.
 */
#include "game/risker/windows/sheet/adventurer_equip_panel.h"

#include <algorithm>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/tween/tween.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/camera/castle_avatar_mgr.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/models/item_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/risker/equip_utils.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/risker/windows/sheet/uui_equip_tip.h"
#include "game/ui/input/ui_event_listener.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

using EquipTogType = AdventurerEquipPanel::EquipTogType;

// The slots in the order of the sheet: weapon, helmet, coat, ornaments, trousers, shoes.
struct SlotPlace {
  const char* name;
  EquipType type;
};
// A row's position here becomes the slot's _index and its place in _equipGrid. Init looks the
// names up in the layout and throws when one is missing, so a name has to match its node letter
// for letter.
constexpr SlotPlace kSlots[] = {{"SlotWeapon", EquipType::eWeapon},     {"SlotHelmet", EquipType::eHelmet},
                                {"SlotCoat", EquipType::eCoat},         {"SlotOrnaments", EquipType::eOrnaments},
                                {"SlotTrousers", EquipType::eTrousers}, {"SlotShose", EquipType::eShose}};
// Entry i belongs to toggles_[i]. CallBackEquipTabSwitch goes the other way and uses the enum's
// value as the index, so the order here has to agree with the values of EquipTogType.
constexpr EquipTogType kTabs[] = {EquipTogType::eNone, EquipTogType::eWeapon, EquipTogType::eDefense,
                                  EquipTogType::eOrnaments};

const Color kFilledColor = HexToColor("EBDDC1FF");
const Color kEmptyColor = HexToColor("F1E7D5FF");
constexpr Color kHighlight{1, 1, 0.706f, 1};
constexpr Color kTabOff{176 / 255.f, 150 / 255.f, 119 / 255.f, 1};

// A piece without a Config counts as type 0, which no tab but eNone accepts. Type 3, for instance,
// shows under eNone and eDefense.
bool OnTab(const EquipData& piece, EquipTogType tab) {
  const int32_t type = piece.Config ? piece.Config->Type : 0;
  switch (tab) {
    case EquipTogType::eNone:
      return true;
    case EquipTogType::eWeapon:
      return type == 2;
    case EquipTogType::eDefense:
      return type == 4 || type == 3 || type == 1 || type == 6;
    case EquipTogType::eOrnaments:
      return type == 5;
  }
  return false;
}

// Gives 0 for a piece without EquipInfo, so two such pieces would count as the same one.
int64_t IdOf(const EquipData& piece) { return piece.EquipInfo ? piece.EquipInfo->equipment_id() : 0; }

// Drops null entries along with the match. Callers remove an id before they append its piece,
// which keeps a piece from standing in a list twice.
void RemoveId(std::vector<Shared<EquipData>>& list, int64_t id) {
  std::erase_if(list, [&](const Shared<EquipData>& each) { return !each || IdOf(*each) == id; });
}

// Without a piece the node is only switched off and keeps its old sprite, which the next piece
// replaces.
void ShowPicture(Ref<Image> picture, const Shared<EquipData>& piece) {
  if (!picture) return;
  picture->GetNode().SetActive(bool(piece));
  if (piece && piece->EquipInfo) UITools::SetItemSprite(picture, piece->EquipInfo->config_id());
}

std::string_view TabKey(EquipTogType tab) {
  switch (tab) {
    case EquipTogType::eNone:
      return "UI_EQUIP_eNone";
    case EquipTogType::eWeapon:
      return "UI_EQUIP_eWeapon";
    case EquipTogType::eDefense:
      return "UI_EQUIP_eDefense";
    case EquipTogType::eOrnaments:
      return "UI_EQUIP_eOrnaments";
  }
  return {};
}

// A bag piece with what orders it, worked out once.
struct Keyed {
  Shared<EquipData> piece;
  bool wearable;
  // Kept here because a sort compares the same piece many times, and the power would otherwise be
  // worked out anew at each comparison.
  double power;
  int32_t quality;
};

// What the adventurer can wear first, then what adds most to its power, then the finer piece.
bool SortEquipData(const Keyed& a, const Keyed& b) {
  // A wearable piece of power 10 comes before an unwearable one of power 50. Between two wearable
  // pieces of power 10, quality 4 comes before quality 3. Full equals give false both ways, as a
  // sort requires.
  if (a.wearable != b.wearable) return a.wearable;
  if (a.power != b.power) return a.power > b.power;
  return a.quality > b.quality;
}

}  // namespace

// The bag itself is not reordered; the result shares its pieces. A place in the result is also the
// index of the bag cell that shows the piece, and null entries are left out, so users of the list
// may dereference each one.
std::vector<Shared<EquipData>> AdventurerEquipPanel::GetShowEquipList(const std::vector<Shared<EquipData>>& bag,
                                                                      EquipTogType tab, const RiskerInfoData& risker) {
  std::vector<Keyed> keyed;
  for (const Shared<EquipData>& piece : bag) {
    if (!piece || !OnTab(*piece, tab)) continue;
    keyed.push_back({piece, EquipUtils::CanWearEquip(*piece, risker), risker.GetEquipPropertyPower(*piece),
                     piece->Config ? piece->Config->Quality : 0});
  }
  // Stable, so pieces equal in all three keys keep their bag order and do not change places from
  // one refresh to the next.
  std::ranges::stable_sort(keyed, SortEquipData);
  std::vector<Shared<EquipData>> shown;
  for (Keyed& each : keyed) shown.push_back(std::move(each.piece));
  return shown;
}

// Gives the word key of the first limit that fails, in the order race, job, sex, level, or nullopt
// when the piece may be worn. A limit of -1 on race, job or sex admits everyone. A LevelLimit of
// 10 refuses level 9 and admits level 10.
std::optional<std::string_view> AdventurerEquipPanel::RefusalOf(const EquipData& piece, const RiskerInfoData& risker) {
  if (!piece.Config) return "UI_ITEM_TIP";
  const row::Equip& limits = *piece.Config;
  const proto::RiskerInfo& info = risker.Info();
  if (limits.RaceLimit != -1 && limits.RaceLimit != info.risker_race()) return "UI_ITEM_RACE_NOT_MATCH";
  if (limits.JobLimit != -1 && limits.JobLimit != info.risker_job()) return "UI_ITEM_JOB_NOT_MATCH";
  if (limits.SexLimit != -1 && limits.SexLimit != info.risker_sex()) return "UI_ITEM_SEX_NOT_MATCH";
  if (limits.LevelLimit > risker.Level()) return "UI_ITEM_LV_NOT_MATCH";
  return std::nullopt;
}

void AdventurerEquipPanel::Init(UIAdventurer& sheet) {
  sheet_ = Ref(&sheet);
  // Has to come before the loop, which searches for the slots below the bound slots_.
  BindControls(sheet.Root());
  for (int i = 0; i < kSlotCount; ++i) {
    EquipGrid& slot = _equipGrid[static_cast<size_t>(i)];
    slot._root = game::FindChild<Node>(slots_, kSlots[i].name);
    // Only the slot's root is checked here. RefEquip uses bg, quality, flg and selected directly,
    // so the layout must provide them; the picture alone may be absent.
    if (!slot._root) throw std::runtime_error(std::string("the sheet has no equipment slot ") + kSlots[i].name);
    slot._type = static_cast<int32_t>(kSlots[i].type);
    slot._index = i;
    slot.bg = game::FindChild<Image>(slot._root, "BgEmpty");
    slot.quality = game::FindChild<Image>(slot._root, "EquipQuality");
    slot.picture = game::FindChild<Image>(slot._root, "EquipPrefab");
    slot.flg = game::FindChild<Node>(slot._root, "Flg");
    slot.selected = game::FindChild<Node>(slot._root, "ImgSelected");
    BindSlot(slot);
  }
  for (size_t i = 0; i < toggles_.size(); ++i) {
    const EquipTogType tab = kTabs[i];
    SetWord(game::FindChild<Text>(toggles_[i], "Toggle" + std::to_string(i + 1) + "Tf"), TabKey(tab));
    AddListener(*this, toggles_[i], [this, tab](bool on) {
      // Only the toggle that goes on switches the tab; a report of going off is ignored.
      if (on) CallBackEquipTabSwitch(tab);
    });
  }
  // A tap beside the pieces closes the comparison tip.
  UIEventListener::Get(scroll_->GetNode())->onClick = [](Node&) { UUIManager::S().TryToHideWindow<UUIEquipTip>(); };
  // The mask is up only during a drag: BeginDrag raises it and EndDrag lowers it.
  drag_mask_->SetActive(false);
}

// Null before Init has set the sheet, or when the sheet gives no adventurer, so each caller tests
// the result.
Shared<RiskerInfoData> AdventurerEquipPanel::Risker() const { return sheet_ ? sheet_->Shown() : nullptr; }

// Rebuilds the bag from nothing, so it can be called again for another adventurer. The worn pieces
// are not gathered here: InitGrid reads them from _equipOnRisker, which has to be filled by then.
void AdventurerEquipPanel::InitEquip() {
  const auto risker = Risker();
  if (!risker) return;
  _equipInBag.clear();
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (!item || item->barnType() != proto::BT_MAIN) continue;
    auto piece = MakeShared<EquipData>(item->Item);
    // Past this check the bag holds only pieces with both Config and EquipInfo, which sorting by
    // type and finding by id depend on.
    if (!piece->Config || !piece->EquipInfo) continue;
    // A piece is a stack of its own, whose id is the piece's.
    if (piece->EquipInfo->equipment_id() == 0) piece->EquipInfo->set_equipment_id(item->ID());
    // The sprite and quality are looked up by config_id, so an unset one is filled from the item's
    // type.
    if (piece->EquipInfo->config_id() == 0) piece->EquipInfo->set_config_id(item->Type());
    _equipInBag.push_back(std::move(piece));
  }
  // -1 stands for no selection. Old indices would point into lists that are being rebuilt.
  _selectedEquipGrid = _selectedEquipInBag = -1;
  InitGrid();
  RefEquipBag();
}

void AdventurerEquipPanel::InitGrid() {
  for (EquipGrid& slot : _equipGrid) {
    // A slot takes the first worn piece of its type. When there is none, RefEquip gets null and
    // empties the slot.
    const auto worn = std::ranges::find_if(_equipOnRisker, [&](const Shared<EquipData>& piece) {
      return piece && piece->Config && piece->Config->Type == slot._type;
    });
    slot.selected->SetActive(false);
    RefEquip(slot, worn == _equipOnRisker.end() ? nullptr : *worn);
  }
  // Filling the slots changes only the sheet's grid; the figures are dressed separately here.
  for (const Shared<EquipData>& piece : _equipOnRisker) {
    if (piece) ChangeRoleMode(*piece, /*put_on=*/true);
  }
}

// Sets the slot's piece and its look together, so the two cannot drift apart. Null empties the
// slot, and Flg shows only on an empty one.
void AdventurerEquipPanel::RefEquip(EquipGrid& slot, const Shared<EquipData>& piece) {
  slot._equip = piece;
  slot.flg->SetActive(!piece);
  slot.selected->SetActive(false);
  slot.bg->SetColor(piece ? kFilledColor : kEmptyColor);
  slot.quality->GetNode().SetActive(bool(piece));
  if (piece && piece->EquipInfo) UITools::SetItemQuality2(slot.quality, piece->EquipInfo->config_id());
  ShowPicture(slot.picture, piece);
}

void AdventurerEquipPanel::RefreshEquipGridInfo(const Shared<EquipData>& piece) {
  if (!piece) return;
  for (EquipGrid& slot : _equipGrid) {
    // Compares ids, not pointers, so a newly built object for the same piece replaces the one in
    // the slot.
    if (slot._equip && IdOf(*slot._equip) == IdOf(*piece)) RefEquip(slot, piece);
  }
}

// Has to follow every change to _equipInBag or to the tab, since shown_ and the cells are derived
// from them.
void AdventurerEquipPanel::RefEquipBag() {
  const auto risker = Risker();
  if (!risker) return;
  shown_ = GetShowEquipList(_equipInBag, _selectedEquipType, *risker);
  // A small bag is padded with empty cells. With 3 pieces, cells 0 to 2 are filled and the
  // remaining cells get null, which also clears what they showed before.
  bag_.SetCount(std::max(static_cast<int>(shown_.size()), EQIPBAG_EMPTY_MAXNUM));
  for (int i = 0; i < bag_.Count(); ++i) {
    EquipContentTableModel& cell = bag_[i];
    // The flag keeps a cell that outlasts a refresh from being given its listeners again.
    if (!cell.bound) BindBagCell(cell);
    SetItemData(cell, i < static_cast<int>(shown_.size()) ? shown_[static_cast<size_t>(i)] : nullptr);
  }
}

void AdventurerEquipPanel::SetItemData(EquipContentTableModel& cell, const Shared<EquipData>& piece) {
  cell._equip = piece;
  cell.selected->SetActive(false);
  cell.property->SetActive(false);
  cell.quality->GetNode().SetActive(bool(piece));
  if (piece && piece->EquipInfo) UITools::SetItemQuality2(cell.quality, piece->EquipInfo->config_id());
  ShowPicture(cell.picture, piece);
  const auto risker = Risker();
  const bool wearable = piece && risker && EquipUtils::CanWearEquip(*piece, *risker);
  // Skipped for an empty cell, whose picture is hidden anyway. A piece the adventurer cannot wear
  // stays in the bag, greyed.
  if (piece) SetGrayState(cell.picture, !wearable);
  cell.better->SetActive(piece && risker && EquipUtils::IsBetterEquip(*risker, *piece));
}

void AdventurerEquipPanel::CallBackEquipTabSwitch(EquipTogType tab) {
  if (tab == _selectedEquipType) return;
  const auto label = [&](EquipTogType of) {
    // The index counts from 0 and the label names from 1, so index 2 leads to Toggle3Tf.
    const size_t index = static_cast<size_t>(of);
    return game::FindChild<Text>(toggles_[index], "Toggle" + std::to_string(index + 1) + "Tf");
  };
  if (const auto previous = label(_selectedEquipType)) previous->SetColor(kTabOff);
  if (const auto next = label(tab)) next->SetColor(Color(1));
  // Must be set before RefEquipBag, which filters by it. The selected bag index is dropped as
  // well, because it counted places in the previous tab's list.
  _selectedEquipType = tab;
  _selectedEquipInBag = -1;
  RefEquipBag();
}

// Null when no slot takes the type, which callers must expect. The pointer leads into _equipGrid
// itself, so changes through it reach the slot.
AdventurerEquipPanel::EquipGrid* AdventurerEquipPanel::SlotOfType(int32_t type) {
  const auto found = std::ranges::find(_equipGrid, type, &EquipGrid::_type);
  return found == _equipGrid.end() ? nullptr : &*found;
}

void AdventurerEquipPanel::UnselectAll() {
  for (EquipGrid& slot : _equipGrid) slot.selected->SetActive(false);
  for (EquipContentTableModel& cell : bag_) cell.selected->SetActive(false);
  _selectedEquipGrid = _selectedEquipInBag = -1;
}

void AdventurerEquipPanel::HideBtnCloseTipBg(bool clear_selection) {
  if (clear_selection) UnselectAll();
}

void AdventurerEquipPanel::ClickBagCell(int index) {
  // Padding cells have no piece, so tapping one just closes the tip, as does a tap beside the
  // pieces.
  if (index < 0 || index >= bag_.Count() || !bag_[index]._equip) {
    UUIManager::S().TryToHideWindow<UUIEquipTip>();
    return;
  }
  AudioMgr::S().PlaySound(SoundID::EClick);
  const Shared<EquipData> piece = bag_[index]._equip;
  for (EquipContentTableModel& cell : bag_) cell.selected->SetActive(cell.Index() == index);
  _selectedEquipInBag = index;
  const EquipGrid* slot = piece->Config ? SlotOfType(piece->Config->Type) : nullptr;
  // A piece that fits no slot is shown alone on the left. Otherwise the slot's piece goes left and
  // the tapped one right; with an empty slot the left is null.
  if (!slot) return ShowTip(piece, nullptr, /*take_off=*/false);
  ShowTip(slot->_equip, piece, /*take_off=*/false);
}

void AdventurerEquipPanel::ClickSlot(int index) {
  EquipGrid& slot = _equipGrid[static_cast<size_t>(index)];
  if (!slot._equip) {
    UUIManager::S().TryToHideWindow<UUIEquipTip>();
    return;
  }
  AudioMgr::S().PlaySound(SoundID::EClick);
  for (EquipGrid& each : _equipGrid) each.selected->SetActive(false);
  slot.selected->SetActive(true);
  _selectedEquipGrid = index;
  ShowTip(slot._equip, nullptr, /*take_off=*/true);
}

// The left card is the worn piece, or the only one shown; the button goes with the piece that it acts on.
void AdventurerEquipPanel::ShowTip(const Shared<EquipData>& left, const Shared<EquipData>& right, bool take_off) {
  const auto risker = Risker();
  if (!risker) return;
  const Ref<UUIEquipTip> tip = UUIManager::S().TryToCreateWindow<UUIEquipTip>();
  if (!tip) return;
  tip->ShowAsConfirm(/*auto_close=*/true);
  // The tip's button may be tapped after the panel is gone, so the callbacks hold a Ref and test
  // it instead of capturing a bare this.
  const auto put_on = [panel = Ref(this)](const EquipData& piece) {
    if (panel) panel->CallBackPutOn(piece);
  };
  const auto take = [panel = Ref(this)](const EquipData& piece) {
    if (panel) panel->CallBackTakeOff(piece);
  };
  // Three cases: a worn piece alone can be taken off, a bag piece alone can be put on, and in a
  // comparison only the right card, the bag piece, gets a button.
  if (take_off) {
    tip->ShowTip(risker->ID(), left, nullptr, {"UI_ITEM_EQUIP_TAKE_OFF"}, {take}, {}, {});
  } else if (!right) {
    tip->ShowTip(risker->ID(), left, nullptr, {"UI_ITEM_EQUIPED"}, {put_on}, {}, {});
  } else {
    tip->ShowTip(risker->ID(), left, right, {}, {}, {"UI_ITEM_EQUIPED"}, {put_on});
  }
}

void AdventurerEquipPanel::CallBackPutOn(const EquipData& piece) {
  UUIManager::S().TryToHideWindow<UUIEquipTip>();
  // Searches by id in the cells now shown, because the bag may have changed while the tip was
  // open. A piece no longer there is silently ignored.
  const auto in_bag = std::ranges::find_if(shown_, [&](const auto& each) { return IdOf(*each) == IdOf(piece); });
  EquipGrid* slot = piece.Config ? SlotOfType(piece.Config->Type) : nullptr;
  if (in_bag == shown_.end() || !slot) return;
  PutOnEquip(static_cast<int>(in_bag - shown_.begin()), *in_bag, slot->_index, slot->_equip, /*dragged=*/false);
}

void AdventurerEquipPanel::CallBackTakeOff(const EquipData& piece) {
  for (EquipGrid& slot : _equipGrid) slot.selected->SetActive(false);
  UUIManager::S().TryToHideWindow<UUIEquipTip>();
  const auto slot = std::ranges::find_if(
      _equipGrid, [&](const EquipGrid& each) { return each._equip && IdOf(*each._equip) == IdOf(piece); });
  if (slot == _equipGrid.end()) return;
  _selectedEquipGrid = slot->_index;
  TakeOffEquip(slot->_equip, slot->_index, /*dragged=*/false);
}

// Checks the limits locally first, so a refused piece costs no request and the player sees the
// reason at once. The lists and slots stay as they are until the reply arrives. `worn` is the
// piece being replaced, or null for an empty slot.
void AdventurerEquipPanel::PutOnEquip(int bag_index, const Shared<EquipData>& piece, int slot_index,
                                      const Shared<EquipData>& worn, bool dragged) {
  const auto risker = Risker();
  if (!risker || !piece) return;
  if (const auto refusal = RefusalOf(*piece, *risker)) {
    UUITipDrawer::S().ShowNotifyWord(*refusal);
    // Only a drag has a clone to send back; a tap ends with the notice.
    if (dragged) GlideBack();
    return;
  }
  proto::C2S_WearEquipment request;
  request.set_risker_id(risker->ID());
  request.set_equipment_id(IdOf(*piece));
  // The pieces are captured as shared pointers, so they live until the reply even if the bag is
  // rebuilt in between.
  Call(request, [panel = Ref(this), piece, slot_index, worn, dragged](const proto::S2C_WearEquipment& reply) {
    if (!panel) return;
    if (!IsOk(reply.code())) {
      if (dragged) panel->GlideBack();
      return;
    }
    AudioMgr::S().PlaySound(SoundID::EquipPutOn);
    panel->CallBackEquipSuccess(piece, slot_index, worn);
    if (dragged) panel->DropClone();
  });
  (void)bag_index;
}

// Moves the new piece from bag to adventurer and the old one back. Putting 7 over 5 takes 7 out of
// the bag and 5 off the adventurer, then adds each to the other list. `piece` must not be null,
// while `old` may be.
void AdventurerEquipPanel::CallBackEquipSuccess(const Shared<EquipData>& piece, int slot_index,
                                                const Shared<EquipData>& old) {
  const int64_t id = IdOf(*piece);
  RemoveId(_equipOnRisker, id);
  _equipOnRisker.push_back(piece);
  RemoveId(_equipInBag, id);
  if (old) {
    RemoveId(_equipOnRisker, IdOf(*old));
    RemoveId(_equipInBag, IdOf(*old));
    _equipInBag.push_back(old);
    ChangeRoleMode(*old, /*put_on=*/false);
  }
  // Comes after both lists are settled, since the cells are rebuilt from _equipInBag.
  RefEquipBag();
  if (slot_index >= 0 && slot_index < kSlotCount) RefEquip(_equipGrid[static_cast<size_t>(slot_index)], piece);
  ChangeRoleMode(*piece, /*put_on=*/true);
  const auto risker = Risker();
  const Ref<AvatarUI> figure = sheet_ ? sheet_->Figure() : nullptr;
  // The part's row names the figure's animation. Without a row, a name or a figure the piece is
  // still put on, just without the movement.
  if (const auto part = piece->Config ? FindRow<row::EquipPart>(piece->Config->Type) : nullptr) {
    if (figure && !part->AnimationName.empty()) figure->SetTrigger(part->AnimationName);
  }
  const bool male = risker && risker->Info().risker_sex() == proto::ST_Male;
  AudioMgr::S().PlaySound(male ? SoundID::S_WeaponMale : SoundID::S_WeaponFemale);
}

// The request names the part by the piece's type, not the piece by its id. As with putting on,
// nothing moves before an OK reply.
void AdventurerEquipPanel::TakeOffEquip(const Shared<EquipData>& piece, int slot_index, bool dragged) {
  const auto risker = Risker();
  if (!risker || !piece || !piece->Config) return;
  proto::C2S_UnWearEquipment request;
  request.set_risker_id(risker->ID());
  request.set_equipment_part(piece->Config->Type);
  Call(request, [panel = Ref(this), piece, slot_index, dragged](const proto::S2C_UnWearEquipment& reply) {
    if (!panel) return;
    if (!IsOk(reply.code())) {
      if (dragged) panel->GlideBack();
      return;
    }
    if (dragged) panel->DropClone();
    AudioMgr::S().PlaySound(SoundID::ETakeOffEquip);
    RemoveId(panel->_equipOnRisker, IdOf(*piece));
    panel->RefEquip(panel->_equipGrid[static_cast<size_t>(slot_index)], nullptr);
    RemoveId(panel->_equipInBag, IdOf(*piece));
    panel->_equipInBag.push_back(piece);
    // What comes off is found among all pieces.
    if (panel->_selectedEquipType != EquipTogType::eNone) panel->toggles_[0]->SetOn(true);
    // Called whether or not the tab was switched: with eNone already chosen, no switch would bring
    // the returned piece into view.
    panel->RefEquipBag();
    panel->ChangeRoleMode(*piece, /*put_on=*/false);
  });
}

// Dresses two figures: the one CastleAvatarMgr keeps and the one on the sheet, which may be
// absent.
void AdventurerEquipPanel::ChangeRoleMode(const EquipData& piece, bool put_on) {
  CastleAvatarMgr::S().ChangeRoleModel(piece, put_on);
  if (const Ref<AvatarUI> figure = sheet_ ? sheet_->Figure() : nullptr) {
    figure->SetEquip(put_on, piece, /*refresh_now=*/true);
    figure->WeaponVisible(true);
  }
}

void AdventurerEquipPanel::BindSlot(EquipGrid& slot) {
  const Ref<UIEventListener> listener = UIEventListener::Get(slot._root);
  const int index = slot._index;
  listener->onClick = [this, index](Node&) { ClickSlot(index); };
  listener->onEnter = [this, index](Node&) {
    // _isDragEquip means a drag out of the bag, _isDragGrid one out of a slot. Slots track the
    // pointer only during the first and bag cells only during the second, so each kind of drag
    // collects only its possible targets.
    if (!_isDragEquip) return;
    _enterGridIndex.push_back(index);
    EquipGrid& over = _equipGrid[static_cast<size_t>(index)];
    if (over._equip) over.selected->SetActive(true);
  };
  listener->onExit = [this, index](Node&) {
    if (!_isDragEquip) return;
    std::erase(_enterGridIndex, index);
    _equipGrid[static_cast<size_t>(index)].selected->SetActive(false);
  };
  listener->onBeginDrag = [this, index](PointerEvent& event) {
    EquipGrid& from = _equipGrid[static_cast<size_t>(index)];
    // An empty slot starts no drag. The flag stays false, so the later drag events are ignored
    // too.
    if (!from._equip) return;
    if (const auto tip = UUIManager::S().GetUIWindow<UUIEquipTip>()) tip->OnDragHide(true);
    // Set before BeginDrag, which uses it to find the slot whose selection mark it hides.
    drag_index_ = index;
    _isDragGrid = true;
    BeginDrag(event, from.picture, /*from_slot=*/true);
  };
  listener->onDrag = [this](PointerEvent& event) {
    if (_isDragGrid) MoveClone(event);
  };
  listener->onEndDrag = [this, index](PointerEvent&) {
    if (_isDragGrid) CallBackGridDragEnd(index);
  };
}

void AdventurerEquipPanel::BindBagCell(EquipContentTableModel& cell) {
  cell.bound = true;
  const Ref<UIEventListener> listener = UIEventListener::Get(cell.Root());
  const Ref<EquipContentTableModel> row(&cell);
  listener->onClick = [this, row](Node&) {
    // The index is read when the event comes, not when the cell is bound, so it is the cell's
    // place at that moment.
    if (row) ClickBagCell(row->Index());
  };
  listener->onEnter = [this, row](Node&) {
    if (_isDragGrid && row) _enterBagIndex.push_back(row->Index());
  };
  listener->onExit = [this, row](Node&) {
    if (_isDragGrid && row) std::erase(_enterBagIndex, row->Index());
  };
  listener->onBeginDrag = [this, row](PointerEvent& event) {
    const Vec2 way = glm::abs(event.position - event.press_position);
    // An upright stroke scrolls the bag.
    if (!row || !row->_equip || way.x < way.y) {
      event.dragged = scroll_->GetNode();
      // The scroll view did not get the start of this drag itself, so it is passed on by hand once
      // the drag is redirected to it.
      Deliver(event.dragged, &DragHandler::OnBeginDrag, event);
      return;
    }
    drag_index_ = row->Index();
    _isDragEquip = true;
    BeginDrag(event, row->picture, /*from_slot=*/false);
    if (row->_equip->Config) SetGridPartHighLight(true, row->_equip->Config->Type);
    // Keeps the bag from scrolling while a piece is carried; EndDrag allows it again.
    scroll_->vertical = false;
  };
  listener->onDrag = [this](PointerEvent& event) {
    if (_isDragEquip) MoveClone(event);
  };
  listener->onEndDrag = [this, row](PointerEvent&) {
    // A cell that is gone gives -1, which CallBackEquipDragEnd treats as no piece and sends the
    // clone back.
    if (_isDragEquip) CallBackEquipDragEnd(row ? row->Index() : -1);
  };
}

void AdventurerEquipPanel::BeginDrag(PointerEvent& event, Ref<Image> picture, bool from_slot) {
  // A clone from an earlier drag may still be waiting for its reply, and drag_clone_ has room for
  // one only.
  DropClone();
  if (!picture || !sheet_) return;
  // Over everything else of the sheet, where no layout moves it.
  drag_clone_ = picture->GetNode().Clone(sheet_->Root());
  const Ref<UiRect> rect = drag_clone_->Get<UiRect>();
  rect->SetLoose(true);
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  // The clone has another parent and centred anchors, so the size is copied from the picture
  // rather than left to the layout.
  rect->SetSize(picture->GetNode().Get<UiRect>()->Size());
  // The clone lies under the pointer. If it took hits, the slots and cells beneath would get no
  // onEnter and the release would find no target.
  if (const auto image = drag_clone_->Get<Image>()) image->SetTakesHits(false);
  if (const auto listener = drag_clone_->Get<UIEventListener>()) listener->SetEnabled(false);
  rect->MoveToScreenPoint(picture->GetNode().Get<UiRect>()->ScreenBox().Center());
  // Taken while the clone still lies over its source and before MoveClone shifts it, since
  // GlideBack returns to this point.
  drag_start_ = rect->AnchoredPosition();
  drag_mask_->SetActive(true);
  if (from_slot) _equipGrid[static_cast<size_t>(drag_index_)].selected->SetActive(false);
  MoveClone(event);
}

void AdventurerEquipPanel::MoveClone(const PointerEvent& event) {
  if (!drag_clone_) return;
  drag_clone_->Get<UiRect>()->MoveToScreenPoint(event.position);
}

void AdventurerEquipPanel::CallBackEquipDragEnd(int bag_index) {
  const Shared<EquipData> piece =
      bag_index >= 0 && bag_index < bag_.Count() ? bag_[bag_index]._equip : Shared<EquipData>();
  if (!piece || _enterGridIndex.empty()) {
    GlideBack();
  } else {
    // onExit removes what the pointer has left, so the front is the earliest entered slot it is
    // still over. Entering 0, leaving it and entering 3 gives 3.
    EquipGrid& slot = _equipGrid[static_cast<size_t>(_enterGridIndex.front())];
    if (piece->Config && slot._type == piece->Config->Type) {
      // From here PutOnEquip settles the clone: it glides back on a refusal or failed reply and is
      // dropped on success.
      PutOnEquip(bag_index, piece, slot._index, slot._equip, /*dragged=*/true);
    } else {
      GlideBack();
      slot.selected->SetActive(false);
      UUITipDrawer::S().ShowNotifyWord("UI_ITEM_TIP");
    }
  }
  if (piece && piece->Config) SetGridPartHighLight(false, piece->Config->Type);
  // Comes last, because it clears the entered indices read above.
  EndDrag();
}

void AdventurerEquipPanel::CallBackGridDragEnd(int slot_index) {
  EquipGrid& slot = _equipGrid[static_cast<size_t>(slot_index)];
  if (_selectedEquipGrid >= 0) _equipGrid[static_cast<size_t>(_selectedEquipGrid)].selected->SetActive(false);
  _selectedEquipGrid = -1;
  // A copy, because slot._equip changes once the piece is put on or taken off.
  const Shared<EquipData> worn = slot._equip;
  if (!worn || _enterBagIndex.empty()) {
    GlideBack();
  } else {
    const int row = _enterBagIndex.front();
    const Shared<EquipData> other = row < bag_.Count() ? bag_[row]._equip : nullptr;
    // A worn helmet released over another helmet is exchanged for it. Released over trousers or an
    // empty cell, it is simply taken off.
    if (other && other->Config && worn->Config && other->Config->Type == worn->Config->Type) {
      PutOnEquip(row, other, slot_index, worn, /*dragged=*/true);
    } else {
      TakeOffEquip(worn, slot_index, /*dragged=*/true);
    }
  }
  EndDrag();
}

// Resets the state of the drag but leaves the clone alone, which may still be gliding or waiting
// for a reply.
void AdventurerEquipPanel::EndDrag() {
  _isDragEquip = _isDragGrid = false;
  scroll_->vertical = true;
  UUIManager::S().TryToHideWindow<UUIEquipTip>();
  // Entries left over would be taken as the front, and so as the target, of the next drag.
  _enterGridIndex.clear();
  _enterBagIndex.clear();
  drag_mask_->SetActive(false);
}

void AdventurerEquipPanel::GlideBack() {
  // drag_clone_ is cleared before the glide starts, so a new drag can begin meanwhile without
  // destroying this clone, and a second call does nothing.
  const Ref<Node> clone = std::exchange(drag_clone_, nullptr);
  if (!clone) return;
  const Ref<UiRect> rect = clone->Get<UiRect>();
  // Copied, because a new drag overwrites drag_start_ while this glide still runs.
  const Vec2 from = rect->AnchoredPosition(), to = drag_start_;
  TweenProgress(*clone, kGlideSeconds, [rect, from, to](float t) {
    if (rect) rect->SetAnchoredPosition(glm::mix(from, to, t));
  }).OnComplete([clone] {
    if (clone) clone->Destroy();
  });
}

void AdventurerEquipPanel::DropClone() {
  if (const Ref<Node> clone = std::exchange(drag_clone_, nullptr)) clone->Destroy();
}

void AdventurerEquipPanel::SetGridPartHighLight(bool on, int32_t type) {
  for (EquipGrid& slot : _equipGrid) {
    // Switching off restores the colour by what the slot holds now, so it is right whether or not
    // a piece was put on in between.
    if (slot._type == type) slot.bg->SetColor(on ? kHighlight : (slot._equip ? kFilledColor : kEmptyColor));
  }
}

}  // namespace game
