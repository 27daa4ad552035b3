#pragma once

#include <vector>

#include "engine/canvas/ui_rect.h"

namespace engine {

// For a component that knows how large its node would like to be. Heights are asked for once widths are settled.
struct ContentSize {
  virtual float ContentLength(int axis) = 0;
};

// Overrides and limits the size that layouts give its node. A negative part says nothing.
class LayoutElement final : public UiComponent {
 public:
  FIELDS(preferred_size_, min_size_, max_size_)

  Vec2 PreferredSize() const { return preferred_size_; }
  void SetPreferredSize(Vec2 size);
  void SetPreferredWidth(float width) { SetPreferredSize({width, preferred_size_.y}); }
  void SetPreferredHeight(float height) { SetPreferredSize({preferred_size_.x, height}); }
  Vec2 MinSize() const { return min_size_; }
  void SetMinSize(Vec2 size);
  Vec2 MaxSize() const { return max_size_; }
  void SetMaxSize(Vec2 size);
  float Limit(int axis, float length) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Vec2 preferred_size_{-1};
  Vec2 min_size_{-1};
  Vec2 max_size_{-1};
};

// What a layout element says, else the length that the rectangle was given, else that of its content.
float PreferredLength(UiRect& rect, int axis);
// Whether a layout may stretch or squeeze it.
bool IsFlexible(UiRect& rect, int axis);

// Has the layout round this rectangle done again before the frame is drawn.
void MarkLayoutStale(UiRect& rect);
// Lays out everything at and below the node at once, so that sizes can be read. It need not be active.
void RebuildLayoutNow(Node& node);

// The layouts that wait to be done. It is `Global<LayoutQueue>()`.
class LayoutQueue {
 public:
  void Add(UiRect& rect);
  void Flush();
  void RebuildTree(Node& node);

  // How many times a group has been arranged or a rectangle fitted.
  int64_t Work() const { return work_; }

 private:
  void Rebuild(UiRect& root);
  void Arrange(UiRect& rect, int axis);

  std::vector<Ref<UiRect>> roots_;
  int64_t work_ = 0;
};

}  // namespace engine
