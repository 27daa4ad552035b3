/*
 * Lays out a row of cards in a scroll view's content, flies them in and pages between them.
 * SetItems reparents the cards, turns scrolling off and starts Entrance, which launches one FlyIn
 * after another for the cards that fit and one more, then places the rest directly. Both paths end
 * in Arrive, which widens the content and reports the index. Positions are summed from the widths
 * in `item_list_`, not read from the cards, so they hold while cards are in flight.
 */
#include "game/ui/widgets/ui_city_level_up_animate_scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kStartBeyond = 50;
constexpr float kFlyGap = 0.2f;
constexpr float kOvershoot = 20;
constexpr float kFlySeconds = 0.6f, kSettleSeconds = 0.4f, kPageSeconds = 0.5f;
// The content is pinned to the viewport's left edge, and the cards to the content's.
constexpr Vec2 kLeftMiddle{0, 0.5f};

}  // namespace

REGISTER_COMPONENT(UICityLevelUpAnimateScrollView);

void UICityLevelUpAnimateScrollView::OnCreated() {
  scroll_rect_ = GetNode().Get<ScrollView>();
  if (!scroll_rect_ || !scroll_rect_->Content()) return;
  // Arrive overwrites the live width, so the first one is saved here: it is the least content
  // width and the start of each flight.
  record_content_rect_ = scroll_rect_->Content()->LocalBox();
  scroll_rect_->scrolled.Connect(*this, [this](Vec2) { OnValueChanged.Emit(ContentStartPos()); });
}

Vec2 UICityLevelUpAnimateScrollView::ContentStartPos() const {
  return scroll_rect_ && scroll_rect_->Content() ? scroll_rect_->Content()->AnchoredPosition() : Vec2(0);
}

Vec2 UICityLevelUpAnimateScrollView::ContentEndPos() const {
  return scroll_rect_ && scroll_rect_->Content() ? ContentStartPos() + scroll_rect_->Content()->Size() : Vec2(0);
}

float UICityLevelUpAnimateScrollView::ContentWidth() const { return ViewportWidth(); }

float UICityLevelUpAnimateScrollView::ViewportWidth() const {
  const Ref<UiRect> viewport = scroll_rect_ ? scroll_rect_->Viewport() : nullptr;
  return viewport ? viewport->Width() : 0;
}

float UICityLevelUpAnimateScrollView::ContentX() const { return ContentStartPos().x; }

void UICityLevelUpAnimateScrollView::SetClamp() {
  if (scroll_rect_) scroll_rect_->limit = ScrollLimit::kClamped;
}

bool UICityLevelUpAnimateScrollView::IsClamp() const {
  return scroll_rect_ && scroll_rect_->limit == ScrollLimit::kClamped;
}

float UICityLevelUpAnimateScrollView::CardWidth(size_t index) const {
  return index < item_list_.size() && item_list_[index] ? item_list_[index]->Width() : 0;
}

// Two margins, `count` cards and the gaps between them: margins of 10, three cards of 100 and a
// spacing of 5 give 20 + 300 + 10 = 330. The check on zero keeps `count - 1` from wrapping round.
float UICityLevelUpAnimateScrollView::RowWidth(size_t count) const {
  float width = margin.x + margin.y;
  for (size_t k = 0; k < count; ++k) width += CardWidth(k);
  return width + static_cast<float>(count > 0 ? count - 1 : 0) * horizontalSpacing;
}

float UICityLevelUpAnimateScrollView::CalculateContentWidth() const {
  return std::max(RowWidth(item_list_.size()), record_content_rect_.Size().x);
}

// Middle puts the row's centre on the viewport's: a row of 330 in 600 starts at 300 - 165 = 135.
// With a left margin of 10, cards of 100 and a spacing of 5, card 1 begins at 250 and, pivoted at
// its middle, rests at 300.
float UICityLevelUpAnimateScrollView::CardPosition(size_t index) const {
  float x = align_ == EScrollAlign::Middle ? ViewportWidth() / 2 - RowWidth(item_list_.size()) / 2 : 0;
  x += margin.x;
  for (size_t k = 0; k < index; ++k) x += CardWidth(k) + horizontalSpacing;
  const float pivot = index < item_list_.size() && item_list_[index] ? item_list_[index]->Pivot().x : 0.5f;
  return x + CardWidth(index) * pivot;
}

float UICityLevelUpAnimateScrollView::LeftEdge(size_t index) const {
  float x = ContentX() + margin.x;
  for (size_t k = 0; k < index; ++k) x += CardWidth(k) + horizontalSpacing;
  return x;
}

// Each span includes the gap before its card, so an edge in a gap counts for the card after it.
// With the content at -120, a margin of 10, cards of 100 and a spacing of 5, card 1 spans -10 to
// 95 and is the answer. An empty row gives -1.
int UICityLevelUpAnimateScrollView::StartIndex() const {
  float a = ContentX();
  for (size_t k = 0; k < item_list_.size(); ++k) {
    const float b = a + (k == 0 ? margin.x : horizontalSpacing) + CardWidth(k);
    if (a <= 0 && 0 < b) return static_cast<int>(k);
    a = b;
  }
  return static_cast<int>(item_list_.size()) - 1;
}

int UICityLevelUpAnimateScrollView::EndIndex() const {
  const float width = ViewportWidth();
  float a = ContentX();
  for (size_t k = 0; k < item_list_.size(); ++k) {
    const float b = a + (k == 0 ? margin.x : horizontalSpacing) + CardWidth(k);
    if (a < width && width <= b) return static_cast<int>(k);
    a = b;
  }
  return static_cast<int>(item_list_.size()) - 1;
}

int UICityLevelUpAnimateScrollView::VisibleCount() const {
  float s = margin.x;
  int count = 0;
  for (size_t k = 0; k < item_list_.size(); ++k) {
    s += CardWidth(k) + horizontalSpacing;
    if (s > ViewportWidth()) break;
    ++count;
  }
  return count;
}

void UICityLevelUpAnimateScrollView::MoveItemToStart(int index) {
  if (IsClamp() || !scroll_rect_ || !scroll_rect_->Content() || index < 0) return;
  UiRect& content = *scroll_rect_->Content();
  const float a = LeftEdge(static_cast<size_t>(index));
  const float beyond = content.Width() + ContentX() - ViewportWidth();
  // `a` is measured from the viewport's left edge, and `beyond` is the content still past its
  // right edge. At content x 0, with `a` = 220, `beyond` = 400 and a margin of 10, the target is
  // -210, which leaves the card 10 inside.
  const float target = a <= beyond ? ContentX() - a + margin.x : ContentX() - beyond - margin.y;
  paging_.Kill();
  paging_ = TweenAnchoredPosition(content, Axis::kX, target, kPageSeconds).SetEase(Ease::kOutSine);
}

// Steps back to the card that the left edge would cut if the viewport ended where `index` begins.
// With cards of 100, a spacing of 5, a viewport of 300 and `index` 5, cards 4 and 3 reach back 110
// and 215 and card 2 reaches 320, so 2 is chosen. Without a match it is 0.
void UICityLevelUpAnimateScrollView::MoveItemToEnd(int index) {
  if (IsClamp() || index < 0) return;
  const float width = ViewportWidth();
  const float a = LeftEdge(static_cast<size_t>(index));
  int answer = 0;
  float b = a - horizontalSpacing;
  for (int k = index - 1; k > 0; --k) {
    const float next = b - CardWidth(static_cast<size_t>(k)) - horizontalSpacing;
    if (width > a - b && width <= a - next) {
      answer = k;
      break;
    }
    b = next;
  }
  MoveItemToStart(answer);
}

void UICityLevelUpAnimateScrollView::SetItems(std::vector<Ref<UiRect>> items, std::function<void(int)> on_end) {
  if (!scroll_rect_ || !scroll_rect_->Content()) return;
  // The old Entrance walks `item_list_` by index, so it stops before the list is cleared.
  entrance_.Stop();
  item_list_.clear();
  on_item_anim_end_ = std::move(on_end);
  scroll_rect_->SetEnabled(false);
  Node& content = scroll_rect_->Content()->GetNode();
  for (size_t i = 0; i < items.size(); ++i) {
    // Null entries are skipped, so `on_end` counts kept cards while names keep the given index: of
    // {A, null, C}, C is named item_2 but reported as 1.
    if (!items[i]) continue;
    Node& card = items[i]->GetNode();
    card.SetParent(Ref(&content));
    card.SetLocalPosition(Vec3(0));
    card.SetLocalRotation(Quat(1, 0, 0, 0));
    card.SetLocalScale(Vec3(1));
    card.SetName(fmt::format("{}{}", PREFIX, i));
    card.SetActive(true);
    item_list_.push_back(items[i]);
    items[i]->SetAnchors(kLeftMiddle, kLeftMiddle);
    items[i]->SetAnchoredPosition({ViewportWidth() + kStartBeyond, 0});
  }
  const int animated = std::min(VisibleCount() + 1, static_cast<int>(item_list_.size()));
  entrance_ = StartCoroutine(*this, Entrance(Ref(this), animated));
}

void UICityLevelUpAnimateScrollView::Arrive(size_t index) {
  if (scroll_rect_ && scroll_rect_->Content()) scroll_rect_->Content()->SetWidth(CalculateContentWidth());
  if (on_item_anim_end_) on_item_anim_end_(static_cast<int>(index));
}

Coroutine UICityLevelUpAnimateScrollView::Entrance(Ref<UICityLevelUpAnimateScrollView> view, int animated) {
  for (int i = 0; i < animated; ++i) {
    StartCoroutine(*view, FlyIn(view, static_cast<size_t>(i)));
    co_await Seconds(kFlyGap);
  }
  // These do not wait for the flights to end, so their reports can come before those of the last
  // flying cards.
  for (size_t i = static_cast<size_t>(animated); i < view->item_list_.size(); ++i) {
    if (const Ref<UiRect> card = view->item_list_[i]) card->SetAnchoredPosition({view->CardPosition(i), 0});
    view->Arrive(i);
  }
  view->scroll_rect_->SetEnabled(true);
}

Coroutine UICityLevelUpAnimateScrollView::FlyIn(Ref<UICityLevelUpAnimateScrollView> view, size_t index) {
  const Ref<UiRect> card = view->item_list_.at(index);
  if (!card) co_return;
  const float start_x = card->Pivot().x * card->Width() + view->record_content_rect_.Size().x;
  card->SetAnchoredPosition({start_x, 0});
  const Ref<CanvasGroup> fade = card->GetNode().GetOrAdd<CanvasGroup>();
  fade->SetAlpha(0);
  co_await NextFrame();
  const float rest = view->CardPosition(index);
  // A card that lands inside the viewport, its overshoot included, shows whole on its way in; one that lands past its
  // right edge is cut by it.
  const float right_edge = rest + (1 - card->Pivot().x) * card->Width() + kOvershoot;
  fade->SetClipped(right_edge > view->ViewportWidth() + view->ContentX());
  TweenAnchoredPosition(*card, Axis::kX, rest + kOvershoot, kFlySeconds).SetEase(Ease::kInQuad);
  const float start = Time::Now();
  while (Time::Now() < start + kFlySeconds) {
    fade->SetAlpha(std::clamp((Time::Now() - start) / kFlySeconds, 0.f, 1.f));
    co_await NextFrame();
  }
  fade->SetAlpha(1);
  // Set outright, so that settling starts from the exact overshoot even if the tween and the fade
  // loop end on different frames.
  card->SetAnchoredPosition({rest + kOvershoot, 0});
  TweenAnchoredPosition(*card, Axis::kX, rest, kSettleSeconds).SetEase(Ease::kOutBack);
  co_await Seconds(kSettleSeconds);
  card->SetAnchoredPosition({rest, 0});
  fade->SetClipped(true);
  view->Arrive(index);
}

}  // namespace game
