#pragma once

#include <array>
#include <vector>

#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

class UIAdventurer;

// The equipment tab of an adventurer's sheet: the six pieces it wears, round its figure, and the bag of every piece the
// player owns. A piece goes on or off through the comparison tip or by a drag between the bag and the slots. The panel
// checks the limits it can before it asks the server, and moves pieces between its lists only when the server agrees.
class AdventurerEquipPanel : public ControlOwner {
 public:
  enum class EquipTogType : int16_t { eNone = 0, eWeapon = 1, eDefense = 2, eOrnaments = 3 };
  // The bag always shows at least this many cells.
  static constexpr int EQIPBAG_EMPTY_MAXNUM = 25;

  // What the bag shows on that tab, in the order it shows it: what the adventurer can wear first, then what would add
  // most to its power, then the higher quality.
  static std::vector<Shared<EquipData>> GetShowEquipList(const std::vector<Shared<EquipData>>& bag, EquipTogType tab,
                                                         const RiskerInfoData& risker);
  // The text key of the first limit of its row that keeps the adventurer from wearing the piece, or none. The
  // profession is left to the server.
  static std::optional<std::string_view> RefusalOf(const EquipData& piece, const RiskerInfoData& risker);

  // Binds to the sheet's parts.
  void Init(UIAdventurer& sheet);
  // Draws the slots and the bag again for the adventurer that the sheet shows.
  void InitEquip();
  // The worn pieces, as the sheet copies them from its adventurer.
  void SetEquipOnRisker(std::vector<Shared<EquipData>> worn) { _equipOnRisker = std::move(worn); }
  // The slot that holds a piece of that id draws it as it is now.
  void RefreshEquipGridInfo(const Shared<EquipData>& piece);
  // The comparison tip has gone; with `clear_selection`, nothing stays chosen.
  void HideBtnCloseTipBg(bool clear_selection);
  void CallBackPutOn(const EquipData& piece);
  void CallBackTakeOff(const EquipData& piece);

  const std::vector<Shared<EquipData>>& Shown() const { return shown_; }
  EquipTogType Tab() const { return _selectedEquipType; }

 private:
  static constexpr int kSlotCount = 6;
  static constexpr float kGlideSeconds = 0.3f;

  // One slot round the figure.
  struct EquipGrid {
    Ref<Node> _root;
    Ref<Image> bg, quality, picture;
    Ref<Node> flg, selected;
    int32_t _type = 0;
    int _index = 0;
    Shared<EquipData> _equip;
  };
  // One cell of the bag.
  struct EquipContentTableModel : UITableItem {
    Control<Image> bg{this, "BgEmpty"}, quality{this, "QualityIcon"}, picture{this, "ObjPrefab"};
    Control<Node> selected{this, "Selected"}, better{this, "BetterTag"}, property{this, "ImgProperty"};
    Shared<EquipData> _equip;
    bool bound = false;
  };

  Shared<RiskerInfoData> Risker() const;
  void BindSlot(EquipGrid& slot);
  void BindBagCell(EquipContentTableModel& cell);
  void InitGrid();
  void RefEquip(EquipGrid& slot, const Shared<EquipData>& piece);
  void RefEquipBag();
  void SetItemData(EquipContentTableModel& cell, const Shared<EquipData>& piece);
  void CallBackEquipTabSwitch(EquipTogType tab);
  void ClickBagCell(int index);
  void ClickSlot(int index);
  void ShowTip(const Shared<EquipData>& left, const Shared<EquipData>& right, bool take_off);
  EquipGrid* SlotOfType(int32_t type);
  void UnselectAll();

  void PutOnEquip(int bag_index, const Shared<EquipData>& piece, int slot_index, const Shared<EquipData>& worn,
                  bool dragged);
  void CallBackEquipSuccess(const Shared<EquipData>& piece, int slot_index, const Shared<EquipData>& old);
  void TakeOffEquip(const Shared<EquipData>& piece, int slot_index, bool dragged);
  void ChangeRoleMode(const EquipData& piece, bool put_on);

  void BeginDrag(PointerEvent& event, Ref<Image> picture, bool from_slot);
  void MoveClone(const PointerEvent& event);
  void CallBackEquipDragEnd(int bag_index);
  void CallBackGridDragEnd(int slot_index);
  void EndDrag();
  void GlideBack();
  void DropClone();
  void SetGridPartHighLight(bool on, int32_t type);

  Ref<UIAdventurer> sheet_;
  std::vector<Shared<EquipData>> _equipInBag, _equipOnRisker, shown_;
  std::array<EquipGrid, kSlotCount> _equipGrid;
  EquipTogType _selectedEquipType = EquipTogType::eNone;
  int _selectedEquipGrid = -1, _selectedEquipInBag = -1;
  bool _isDragEquip = false, _isDragGrid = false;
  std::vector<int> _enterGridIndex, _enterBagIndex;
  Ref<Node> drag_clone_;
  Vec2 drag_start_{0};
  int drag_index_ = -1;

  Control<Node> slots_{this, "RoleEquipGrid"}, bag_root_{this, "ObjEquip"}, drag_mask_{this, "DragMaskBg"};
  Control<ScrollView> scroll_{this, "EquipScroll"};
  std::array<Control<Toggle>, 4> toggles_{Control<Toggle>{this, "Toggle1"}, Control<Toggle>{this, "Toggle2"},
                                          Control<Toggle>{this, "Toggle3"}, Control<Toggle>{this, "Toggle4"}};
  UITableManager<EquipContentTableModel> bag_{this, "BagCells"};
};

}  // namespace game
