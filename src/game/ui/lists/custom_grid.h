// A long list in a scroll view that keeps only as many item views as fit in the viewport, plus one line. The datum at
// index d is shown by the view in slot d modulo the number of slots, at the datum's own line, so scrolling moves and
// refills views instead of making them.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "game/ui/base/ui_sub_behaviour.h"
#include "game/ui/input/gestures.h"
#include "game/ui/input/ui_event_listener.h"

namespace game {

// A datum of a grid.
struct ICustomData {
  virtual ~ICustomData() = default;
  virtual int64_t GetID() const = 0;
};

enum class Arrangement { Vertical, Horizontal };
// In vertical grids: whether lines start at the left or are centred.
enum class EGridArrangement { UpLeft, Centre };

// The base of an item view.
template <class TData, class TGrid>
class CustomItem {
 public:
  // In the initialiser `&grid` is the parameter, not the member of the same name. An item without
  // a node has a null `grid`.
  CustomItem(Ref<Node> object, TGrid& grid) : grid(object ? &grid : nullptr), gameObject(object) {}
  virtual ~CustomItem() = default;

  void SetLocalPosition(Vec3 position) {
    if (gameObject) gameObject->SetLocalPosition(position);
  }
  virtual void Refresh(const TData& data) { Data = data; }

  TGrid* grid;
  Ref<Node> gameObject;
  TData Data{};
};

// TGrid is the grid's own class, derived from this one. It is built on the node that holds the views, which lies
// inside a scroll view; `Init` runs once it is constructed.
template <class TData, class TItem, class TGrid>
class CustomGrid : public UISubBehaviour {
 public:
  explicit CustomGrid(Ref<Node> go) : UISubBehaviour(go) {}
  // The callbacks capture this grid, while the listener sits on the node and can outlive it. If
  // `Init` never ran there is nothing to clear.
  ~CustomGrid() override {
    if (!listener_) return;
    listener_->onUpdate = nullptr;
    listener_->onBeginDrag = listener_->onDrag = listener_->onEndDrag = nullptr;
  }

  // Kept out of the constructor because `GetItemObj` is pure virtual there. That call comes before
  // the scroll view is looked up, so it can't rely on `mScrollRect`. The content must still be
  // unscrolled, since its position now is what later passes measure from.
  void Init() {
    listener_ = UIEventListener::Get(gameObject());
    listener_->onUpdate = [this] { OnUpdate(); };
    listener_->onBeginDrag = [this](PointerEvent& event) { Forward(&DragHandler::OnBeginDrag, event); };
    listener_->onDrag = [this](PointerEvent& event) { Forward(&DragHandler::OnDrag, event); };
    listener_->onEndDrag = [this](PointerEvent& event) { Forward(&DragHandler::OnEndDrag, event); };
    mItemObj = GetItemObj();
    mItemObj->SetActive(false);
    mScrollRect = gameObject()->template GetInParents<ScrollView>();
    mViewport = mScrollRect->Viewport();
    mContent = mScrollRect->Content();
    const Vec3 origin = mContent->GetNode().LocalPosition();
    originContentX = origin.x;
    originContentY = origin.y;
  }

  // Edits made through this request no layout; follow them with `repositionNow(true)`.
  std::vector<TData>& Datas() { return datas_; }
  std::vector<std::unique_ptr<TItem>>& gridItems() { return grid_items_; }

  void Add(TData data) {
    datas_.push_back(std::move(data));
    mReposition = true;
  }
  void AddRange(const std::vector<TData>& datas) {
    // `datas` must not be the grid's own `Datas()`, since a vector can't insert a range of itself.
    datas_.insert(datas_.end(), datas.begin(), datas.end());
    mReposition = true;
  }
  void ClearAll() {
    datas_.clear();
    mReposition = true;
  }

  bool repositionNow() const { return mReposition; }
  // Passing false doesn't withdraw a request already made.
  void repositionNow(bool value) { mReposition = mReposition || value; }
  int MaxCount() const { return max_count_; }
  // Takes effect only with `bMaxCount` set too, or the first layout computes its own count. Both
  // belong before that layout, which fixes the number of slots.
  void MaxCount(int count) { max_count_ = count; }
  int SlotCount() const { return max_count_ * maxPerLine; }

  // Changes only raise the flag, so many of them in one frame cost a single layout.
  virtual void OnUpdate() {
    if (gameObject()->HasMoved()) mReposition = true;
    if (!mReposition) return;
    Reposition(true);
    mReposition = false;
    gameObject()->ClearMoved();
  }

  // The order matters: the line count decides how many slots are made, and sorting must come
  // before views are matched to data by index. Slots are sized once, so a later change of
  // `maxPerLine` adds none.
  virtual void Reposition(bool sort) {
    JudgeMaxCount();
    UpdateBounds();
    if (sort) Sort(datas_);
    if (focusID) focusID.reset();
    if (!bInitItemsList) {
      grid_items_.resize(static_cast<size_t>(SlotCount()));
      bInitItemsList = true;
    }
    arrangement == Arrangement::Vertical ? ArrangeVertically() : ArrangeHorizontally();
  }

  virtual void Sort(std::vector<TData>& datas) {}
  // Gets null when there is no template, and must not return null, as `ShowSlot` uses the result
  // unchecked.
  virtual std::unique_ptr<TItem> CreateGridItem(Ref<Node> item_obj) = 0;
  virtual Ref<Node> GetItemObj() = 0;

  virtual Ref<Node> CreateGridItemObj() {
    if (!mItemObj) return nullptr;
    const Ref<Node> clone = mItemObj->Clone();
    clone->SetParent(gameObject(), Keep::kWorld);
    // Keeping the world transform can leave a local scale that offsets the parent's, so it is
    // reset.
    clone->SetLocalScale(Vec3(1));
    return clone;
  }

  Arrangement arrangement = Arrangement::Vertical;
  float cellWidth = 100, cellHeight = 100;
  float gapWidth = 0, gapHeight = 0;
  // Of the first cell from the grid's origin, x to the right and y downwards.
  float xOffset = 0, yOffset = 0;
  Ref<Node> mItemObj;
  bool bMaxCount = false;
  bool mReposition = false;
  std::optional<int64_t> focusID;
  float BoundsExcursion = 0;
  // Columns in a vertical grid, rows in a horizontal one. At least 1, since it is a divisor.
  int maxPerLine = 1;
  Ref<ScrollView> mScrollRect;
  Ref<UiRect> mViewport, mContent;
  float originContentX = 0, originContentY = 0;
  EGridArrangement mEGridArrangement = EGridArrangement::UpLeft;
  bool bInitItemsList = false;

 protected:
  std::vector<TData> datas_;
  std::vector<std::unique_ptr<TItem>> grid_items_;

 private:
  void JudgeMaxCount() {
    if (bMaxCount) return;
    const bool vertical = arrangement == Arrangement::Vertical;
    const float view = vertical ? mViewport->Height() : mViewport->Width();
    const float line = vertical ? cellHeight + gapHeight : cellWidth + gapWidth;
    // A viewport of 500 with cells of 100 and gaps of 10 holds 4.55 lines, rounded up to 5. The
    // extra line covers the edges when the first is partly scrolled out, giving 6.
    max_count_ = CeilToInt(view / line) + 1;
    bMaxCount = true;
  }

  void UpdateBounds() {
    // Rounds up: 7 data at 3 per line give (7 + 3 - 1) / 3 = 3 lines.
    const int lines = static_cast<int>((datas_.size() + static_cast<size_t>(maxPerLine) - 1) / maxPerLine);
    if (arrangement == Arrangement::Vertical) {
      const float length = static_cast<float>(lines) * (cellHeight + gapHeight) - gapHeight + BoundsExcursion;
      mContent->SetHeight(std::max(std::abs(length) + 0.5f, 1.f));
    } else {
      const float length = static_cast<float>(lines) * (cellWidth + gapWidth) + gapWidth + BoundsExcursion;
      mContent->SetWidth(std::max(std::abs(length) + 0.5f, 1.f));
    }
  }

  TItem* ShowSlot(size_t slot) {
    std::unique_ptr<TItem>& item = grid_items_[slot];
    // Views are made when their slot is first needed, and kept from then on.
    if (!item) item = CreateGridItem(CreateGridItemObj());
    if (item->gameObject && !item->gameObject->IsSelfActive()) item->gameObject->SetActive(true);
    return item.get();
  }

  void HideSlot(size_t slot) {
    const std::unique_ptr<TItem>& item = grid_items_[slot];
    if (item && item->gameObject && item->gameObject->IsSelfActive()) item->gameObject->SetActive(false);
  }

  int FirstLine(float scrolled, float gap, float cell) const {
    return std::max(0, FloorToInt((scrolled - gap) / (gap + cell)));
  }

  // Every slot that shows no datum in this pass is hidden, also one between two that do after the slots wrapped round.
  void ArrangeVertically() {
    const int first = FirstLine(mContent->GetNode().LocalPosition().y - originContentY, gapHeight, cellHeight);
    const size_t slots = grid_items_.size();
    std::vector<bool> used(slots, false);
    // Half the width of a full line: three cells of 100 with gaps of 10 make 320, so with no
    // offset they stand at -160, -50 and 60.
    const float centring = mEGridArrangement == EGridArrangement::Centre
                               ? (static_cast<float>(maxPerLine) * (cellWidth + gapWidth) - gapWidth) / 2
                               : 0;
    for (int k = 0; k < max_count_; ++k) {
      for (int i = 0; i < maxPerLine; ++i) {
        const size_t d = static_cast<size_t>(first + k) * static_cast<size_t>(maxPerLine) + static_cast<size_t>(i);
        if (d >= datas_.size()) break;
        // One pass covers at most `slots` consecutive indices, so no two data share a slot. With 6
        // slots, one per line, 7 data and `first` 2, data 2 to 6 use slots 2, 3, 4, 5 and 0, and
        // slot 1 is hidden.
        const size_t s = d % slots;
        TItem* item = ShowSlot(s);
        used[s] = true;
        const float y = -yOffset - static_cast<float>(first + k) * (cellHeight + gapHeight);
        const float x = xOffset + static_cast<float>(i) * (cellWidth + gapWidth) - centring;
        item->SetLocalPosition({x, y, 0});
        item->Refresh(datas_[d]);
      }
    }
    for (size_t s = 0; s < slots; ++s) {
      if (!used[s]) HideSlot(s);
    }
  }

  void ArrangeHorizontally() {
    // The content moves left as the list advances, hence the subtraction the other way round. Here
    // a line is a column, and `i` counts down it.
    const int first = FirstLine(originContentX - mContent->GetNode().LocalPosition().x, gapWidth, cellWidth);
    const size_t slots = grid_items_.size();
    for (int k = 0; k < max_count_; ++k) {
      for (int i = 0; i < maxPerLine; ++i) {
        const size_t d = static_cast<size_t>(first + k) * static_cast<size_t>(maxPerLine) + static_cast<size_t>(i);
        if (d >= datas_.size()) continue;
        TItem* item = ShowSlot(d % slots);
        item->SetLocalPosition({xOffset + static_cast<float>(first + k) * (cellWidth + gapWidth),
                                -yOffset - static_cast<float>(i) * (cellHeight + gapHeight), 0});
        item->Refresh(datas_[d]);
      }
    }
  }

  void Forward(void (DragHandler::*hook)(PointerEvent&), PointerEvent& event) {
    if (!IsPrimaryPointer(event)) return;
    // The listener on this node receives the drag, so a scroll view on another node has to be
    // handed it to move. One on the same node is left out, or it would get each drag twice.
    if (mScrollRect && &mScrollRect->GetNode() != gameObject().get()) (mScrollRect.get()->*hook)(event);
    mReposition = true;
  }

  Ref<UIEventListener> listener_;
  int max_count_ = 0;
};

}  // namespace game
