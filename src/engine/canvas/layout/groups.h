#pragma once

#include "engine/canvas/layout/layout.h"

namespace engine {

// Places the children of its node that are switched on and not loose.
class LayoutGroup : public UiComponent, public ContentSize {
 public:
  FIELDS(padding_, gap_, align_)

  const Insets& Padding() const { return padding_; }
  void SetPadding(const Insets& padding) { Change(padding_, padding); }
  Vec2 Gap() const { return gap_; }
  void SetGap(Vec2 gap) { Change(gap_, gap); }
  Align Alignment() const { return align_; }
  void SetAlignment(Align align) { Change(align_, align); }

  std::vector<UiRect*> Items() const;
  virtual void Arrange(int axis) = 0;

  void OnEnabled() override { MarkLayoutStale(Rect()); }
  void OnDisabled() override { MarkLayoutStale(Rect()); }

 protected:
  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) MarkLayoutStale(Rect());
  }

  float InnerLength(int axis) const { return Rect().Size()[axis] - padding_.Total()[axis]; }
  // Where something of that length starts when it is aligned, from the left or the top.
  float StartOf(int axis, float length) const;

 private:
  Insets padding_;
  Vec2 gap_{0};
  Align align_{{0, 1}};
};

// One after another. Across the line, a child that was given no length is stretched.
class LineLayout : public LayoutGroup {
 public:
  float ContentLength(int axis) override;
  void Arrange(int axis) override;

 protected:
  explicit LineLayout(int main_axis) : main_axis_(main_axis) {}

 private:
  std::vector<float> ShareLength(const std::vector<UiRect*>& items) const;
  float Gaps(size_t count) const;

  int main_axis_;
};

class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(kAxisX) {}
};

class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kAxisY) {}
};

// Cells of one size, row by row: in a number of columns, or in as many as fit. With a number of rows, column by column.
class GridLayout final : public LayoutGroup {
 public:
  FIELDS_AFTER(LayoutGroup, cell_, columns_, rows_)

  // 0 leaves it open.
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  void SetRows(int rows) { Change(rows_, rows); }

  float ContentLength(int axis) override;
  void Arrange(int axis) override;

 private:
  // Columns and rows in use.
  Int2 Shape(int count) const;
  float Span(int axis, int cells) const;

  Vec2 cell_{72};
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace engine
