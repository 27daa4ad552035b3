/*
 * Measures and places the children of rows, columns and grids, one axis at a time. For each axis,
 * `ContentLength` tells how much room the items would like, and `Arrange` divides the room there
 * is. Both work from the same filtered list of children, so gaps and cells are counted alike.
 * Positions run from the left and from the top.
 */
#include "engine/canvas/layout/groups.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

std::vector<UiRect*> LayoutGroup::Items() const {
  std::vector<UiRect*> items;
  for (const Node* child : GetNode().ChildList()) {
    // Inactive children, those without a rectangle and loose ones take up no place and no gap.
    UiRect* rect = child->IsSelfActive() ? child->Get<UiRect>().get() : nullptr;
    if (rect && !rect->IsLoose()) items.push_back(rect);
  }
  return items;
}

float LayoutGroup::StartOf(int axis, float length) const {
  const float spare = InnerLength(axis) - length;
  // The vertical alignment is turned over because positions count from the top: 1 leaves no spare
  // room above, 0 puts all of it there. Items that are too long make the spare room negative, so
  // centred ones stick out on both sides.
  return axis == kAxisX ? padding_.low.x + spare * align_.point.x : padding_.high.y + spare * (1 - align_.point.y);
}

float LineLayout::ContentLength(int axis) {
  const std::vector<UiRect*> items = Items();
  float length = axis == main_axis_ ? Gaps(items.size()) : 0;
  for (UiRect* item : items) {
    const float preferred = PreferredLength(*item, axis);
    length = axis == main_axis_ ? length + preferred : std::max(length, preferred);
  }
  return length + Padding().Total()[axis];
}

void LineLayout::Arrange(int axis) {
  const std::vector<UiRect*> items = Items();
  if (axis != main_axis_) {
    for (UiRect* item : items) {
      // Across the line each item is aligned by itself; flexible ones take the full inner length.
      const float length = IsFlexible(*item, axis) ? InnerLength(axis) : PreferredLength(*item, axis);
      item->Place(axis, StartOf(axis, length), length);
    }
    return;
  }
  const std::vector<float> lengths = ShareLength(items);
  float start = StartOf(axis, std::accumulate(lengths.begin(), lengths.end(), Gaps(items.size())));
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->Place(axis, start, lengths[i]);
    start += lengths[i] + Gap()[axis];
  }
}

// Those that grow share what the others leave. A row that is too long squeezes its flexible items, so that texts wrap.
std::vector<float> LineLayout::ShareLength(const std::vector<UiRect*>& items) const {
  const auto is_squeezable = [&](UiRect& item) { return main_axis_ == kAxisX && IsFlexible(item, kAxisX); };
  std::vector<float> lengths;
  float spare = InnerLength(main_axis_) - Gaps(items.size());
  float total_growth = 0;
  float squeezable = 0;
  for (UiRect* item : items) {
    // Growing items start from nothing, whatever length they prefer.
    const float length = lengths.emplace_back(item->Grow() > 0 ? 0 : PreferredLength(*item, main_axis_));
    spare -= length;
    total_growth += std::max(item->Grow(), 0.f);
    if (is_squeezable(*item)) squeezable += length;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    // With 180 to spare, growths of 1 and 2 get 60 and 120.
    if (spare > 0 && items[i]->Grow() > 0) lengths[i] = spare * items[i]->Grow() / total_growth;
    // If 50 is lacking and the flexible items take up 150, each keeps two thirds of its length.
    // The limit at 0 prevents negative lengths.
    if (spare < 0 && squeezable > 0 && is_squeezable(*items[i])) lengths[i] *= std::max(1 + spare / squeezable, 0.f);
  }
  return lengths;
}

// The test for 0 matters, since `count - 1` would wrap round.
float LineLayout::Gaps(size_t count) const { return count > 0 ? Gap()[main_axis_] * static_cast<float>(count - 1) : 0; }

float GridLayout::ContentLength(int axis) {
  const int count = static_cast<int>(Items().size());
  // With neither number set, the grid asks for the width of a single row; its height then follows
  // from the columns that fit the width it has.
  const bool wants_one_row = axis == kAxisX && columns_ <= 0 && rows_ <= 0;
  return Span(axis, wants_one_row ? count : Shape(count)[axis]) + Padding().Total()[axis];
}

void GridLayout::Arrange(int axis) {
  const std::vector<UiRect*> items = Items();
  const Int2 shape = Shape(static_cast<int>(items.size()));
  const float start = StartOf(axis, Span(axis, shape[axis]));
  for (int i = 0; i < std::ssize(items); ++i) {
    // A set number of rows fills column by column: with 3 rows, item 4 stands in column 1, row 1,
    // counted from 0.
    const Int2 cell = rows_ > 0 ? Int2(i / shape.y, i % shape.y) : Int2(i % shape.x, i / shape.x);
    items[i]->Place(axis, start + static_cast<float>(cell[axis]) * (cell_[axis] + Gap()[axis]), cell_[axis]);
  }
}

Int2 GridLayout::Shape(int count) const {
  if (count == 0) return Int2(0);
  const auto other = [&](int lines) { return (count - 1) / lines + 1; };
  if (rows_ > 0) return {other(rows_), std::min(rows_, count)};
  constexpr float kTolerance = 0.01f;
  // One gap is added because the last column has none after it: a width of 320 with cells of 100
  // and gaps of 10 fits 3. The tolerance saves a column from rounding errors.
  const int fitting = FloorToInt((InnerLength(kAxisX) + Gap().x + kTolerance) / (cell_.x + Gap().x));
  // A grid narrower than one cell still gets a column. The early return for 0 keeps the upper
  // limit from falling below the lower.
  const int columns = std::clamp(columns_ > 0 ? columns_ : fitting, 1, count);
  return {columns, other(columns)};
}

float GridLayout::Span(int axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (cell_[axis] + Gap()[axis]) - Gap()[axis] : 0;
}

}  // namespace engine
