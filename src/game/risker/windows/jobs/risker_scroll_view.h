// The carousel of the jobs that an adventurer can change into: cells placed along a scroll position, each drawn by
// its distance from the middle, snapping to a cell and, past two cells, going round.
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/controls/scroll_view.h"
#include "game/data/models/risker_info_data.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class RiskerScrollViewCell;
class UIMaskClip;

// One candidate job of one adventurer.
struct RiskerCellDto {
  Shared<RiskerInfoData> Risker;
  Ptr<const row::PeopleTransition> Config;
  bool IsRecommand = false;

  // Also when either half is missing.
  bool IsLock() const;
  Ptr<const row::PeopleProfession> ProfessionConfig() const;
};

// What the cells share: which is selected, and what a press and a new selection do.
class RiskerScrollViewContext {
 public:
  int SelectedIndex() const { return selectedIndex; }
  // Runs `OnSelectedIndexChanged` only for a new value.
  void SetSelectedIndex(int index);

  std::function<void(RiskerScrollViewCell&)> OnPressedCell;
  std::function<void(int)> OnSelectedIndexChanged;

 private:
  int selectedIndex = -1;
};

// One cell: the adventurer dressed for the job, the job's icon and name, and its lock and recommendation marks.
class RiskerScrollViewCell : public ControlOwner {
 public:
  static constexpr float kIdleSeconds = 10;

  void Init(Ref<Node> root, RiskerScrollViewContext& context);
  // 0.5 is the middle of the carousel; 0 and 1 are where a cell leaves it.
  void UpdatePosition(float position);
  void UpdateContent(const RiskerCellDto* data, int data_index);
  void SetVisible(bool visible);
  void Tick(float seconds);
  void ResetContext();

  int DataIndex() const { return dataIndex_; }
  const RiskerCellDto* ItemData() const { return itemData.Config ? &itemData : nullptr; }
  Ref<AvatarUI> Figure() const { return avatarUI; }

 private:
  bool IsSelected() const { return context_ && dataIndex_ >= 0 && context_->SelectedIndex() == dataIndex_; }
  void BuildFigure();
  void DestroyFigure();

  RiskerScrollViewContext* context_ = nullptr;
  Ref<UIMaskClip> mask;
  Ref<AvatarUI> avatarUI;
  RiskerCellDto itemData;
  int dataIndex_ = -1;
  int prevDataIndex = -1;
  float currentPosition = 0;
  float totalTime = 0;

  Control<Node> lock_{this, "Lock"};
  Control<Node> shadow_{this, "imgShadow"};
  Control<Node> recommand_{this, "imgRecommand"};
  Control<Button> button_{this, "button"};
  Control<Image> icon_{this, "IconProfession"};
  Control<Text> name_{this, "TextProfessionName"};
};

// Placed beside the scroll view whose content it drives; the cells are copies of its "Cells" node's first child.
class RiskerScrollView : public UiComponent, public DragHandler {
 public:
  static constexpr float scrollToDuration = 0.4f;
  static constexpr int kCellsInView = 5;

  void UpdateData(std::vector<RiskerCellDto> cells, RiskerScrollViewContext& context);
  void UpdateSelection(int index);
  void Clear();
  bool Loops() const { return loop_; }
  const std::vector<RiskerCellDto>& cellData() const { return cellData_; }
  // The cell that shows that candidate, if one does.
  RiskerScrollViewCell* CellOf(int data_index);

  float cellSpacing = 220;
  FIELDS(cellSpacing)

  void OnCreated() override;
  void OnLateUpdate() override;
  void OnDestroyed() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override {}
  void OnEndDrag(PointerEvent& event) override;

 private:
  void BuildCells();
  float Position() const;
  void SetPosition(float position);
  void ScrollTo(float position, float seconds);
  void HandleItemSelected(int index);
  void RefreshCells();
  int Wrapped(int index) const;
  void SizeTrack();

  Ref<ScrollView> scroll_;
  Ref<UiRect> track_;
  Ref<Node> cells_root_;
  std::vector<Owned<RiskerScrollViewCell>> cells_;
  std::vector<RiskerCellDto> cellData_;
  RiskerScrollViewContext* context_ = nullptr;
  bool loop_ = false;
  bool dragging_ = false;
  bool snapping_ = false;
  float from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
};

}  // namespace game
