// The row of cards in the city level-up ceremony: laid out with margins and gaps, centred when short, flown in one
// after another from the right, and paged with eased moves.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "engine/tween/tween.h"
#include "game/ui/ext/nodes.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(EScrollAlign, Left, Middle)

class UICityLevelUpAnimateScrollView : public Component {
 public:
  static constexpr std::string_view PREFIX = "item_";

  float horizontalSpacing = 0;
  // x the left margin, y the right one.
  Vec4 margin{0};
  FIELDS(horizontalSpacing, margin)

  // The content's position, whenever it moves.
  Signal<Vec2> OnValueChanged;

  Vec2 ContentStartPos() const;
  Vec2 ContentEndPos() const;
  // That of the viewport, which is what the row is measured against.
  float ContentWidth() const;

  void SetAlign(EScrollAlign align) { align_ = align; }
  void SetClamp();
  bool IsClamp() const;
  bool CheckIsClamp(float content_width) const { return content_width <= ViewportWidth(); }

  // The first card that the viewport's left edge cuts, and the one its right edge cuts; the last card when none is.
  int StartIndex() const;
  int EndIndex() const;
  // Brings card `index` to the left edge, as far as the content reaches.
  void MoveItemToStart(int index);
  // Brings the cards before `index` that fill one viewport into view.
  void MoveItemToEnd(int index);

  // Takes the cards under the content and flies the first screenful in; `on_item_anim_end` hears of each that arrives.
  void SetItems(std::vector<Ref<UiRect>> items, std::function<void(int)> on_item_anim_end);
  float CalculateContentWidth() const;
  float RowWidth(size_t count) const;
  // Where card `index` rests, as its anchored x in the content.
  float CardPosition(size_t index) const;

  void OnCreated() override;

 private:
  float ViewportWidth() const;
  float ContentX() const;
  float CardWidth(size_t index) const;
  float LeftEdge(size_t index) const;
  int VisibleCount() const;
  void Arrive(size_t index);

  static Coroutine Entrance(Ref<UICityLevelUpAnimateScrollView> view, int animated);
  static Coroutine FlyIn(Ref<UICityLevelUpAnimateScrollView> view, size_t index);

  Ref<ScrollView> scroll_rect_;
  Box2 record_content_rect_;
  EScrollAlign align_ = EScrollAlign::Middle;
  std::vector<Ref<UiRect>> item_list_;
  std::function<void(int)> on_item_anim_end_;
  CoroutineHandle entrance_;
  Tween paging_;
};

}  // namespace game
