#include "game/castle/tips/character_tips.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/tips/building_head_tips.h"
#include "game/castle/tips/building_tips.h"
#include "game/castle/tips/castle_risker_show_tip.h"
#include "game/castle/tips/screen_tips.h"
#include "game/castle/tips/speech_wrap.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/uui_decorator_tips.h"
#include "game/core/ext/display_text.h"
#include "game/core/time/timer_manager.h"
#include "game/ui/canvas_units.h"
#include "game/ui/effects/ui_effect_exp_gain.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ext/texts.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr int kSpeechLineLetters = 16;
constexpr float kHpSlideRate = 5;
constexpr Color kMonsterHpColor = Color::Hex(0xC94CFF);
constexpr float kDamageRestSeconds = 0.7f, kDamageAcceleration = 50;
constexpr Vec2 kDamageDirection{0.1f, 1};
// How near the edge of the screen a bubble may come, and how near its tail may come to the bubble's corners.
constexpr float kBubbleEdge = 8, kTailInset = 24;
// Where the template puts a bubble above its speaker.
constexpr float kBubbleLift = 16;
// Between bubbles of speakers who stand close together: room for the tail of the one above.
constexpr float kBubbleGap = 18;
// How many bubbles' widths a crowd's bubble may step aside, each way, where its column has no room.
constexpr int kCrowdSteps = 2;
// How near its speaker another's bubble stands for a bubble to stand beside it, as in a crowd.
constexpr float kCrowdReach = 240;
// How many places beside the others a crowd's bubble tries, those nearest its speaker first.
constexpr size_t kCrowdPlaces = 16;
// The share of the screen, at its top, in which the bar and the buttons just below it stand.
constexpr float kBarShareOfScreen = 0.25f;
// Where the template puts a thought over the dots that rise from the thinker's head, and the dots.
constexpr Vec2 kThoughtOverDots{8, 24};
constexpr Vec2 kSmallDot{-6, 0}, kLargeDot{2, 9};
// Their heights, for a thought whose dots rise from its top.
constexpr float kSmallDotSize = 8, kLargeDotSize = 13;
// Where the template hangs a bubble's tail below the bubble.
constexpr float kTailDrop = -13.5f;

// All that a tip shows, in pixels; an empty box if it shows nothing.
Box2 ShownBox(const UUITip& tip) {
  std::optional<Box2> seen;
  for (const Ref<Graphic>& part : tip.Root()->GetAllInTree<Graphic>(Search::kActive)) {
    const Box2 box = part->Rect().ScreenBox();
    seen = seen ? Box2{glm::min(seen->min, box.min), glm::max(seen->max, box.max)} : box;
  }
  return seen.value_or(Box2{});
}

// What bubbles keep clear of as they keep clear of each other, in the tips' canvas units: the name of a tapped
// decoration, which hangs over the bubbles and would hide one, the tag of a chosen point of the explore map, the bar
// and buttons over a building at work, the upgrade and promotion buttons over buildings, the tips that say why a
// building stands idle, that hold its goods or its gold, the buttons to stroll the castle and to the new world, which
// stand over the bubbles, and the icons over buildings that wait for a tap.
std::vector<Box2> StandingSigns() {
  std::vector<Box2> signs;
  const auto add = [&](const Box2& seen) {
    if (seen.Size().x > 0) signs.push_back(PixelsToCanvasUnits(seen));
  };
  if (const Ref<UUIDecoratorTips> name = UUIManager::S().GetUIWindow<UUIDecoratorTips>(); name && name->IsVisable()) {
    add(name->ScreenBox());
  }
  for (const Ref<CommissionTag>& tag : UUIManager::S().LiveTips<CommissionTag>()) add(tag->ScreenBox());
  for (const Ref<UUITipProcessState>& work : UUIManager::S().LiveTips<UUITipProcessState>()) add(ShownBox(*work));
  for (const Ref<UUILevelUp>& arrow : UUIManager::S().LiveTips<UUILevelUp>()) add(ShownBox(*arrow));
  for (const Ref<UUITipCityLevelUpStar>& star : UUIManager::S().LiveTips<UUITipCityLevelUpStar>()) add(ShownBox(*star));
  for (const Ref<UITopStopReason>& idle : UUIManager::S().LiveTips<UITopStopReason>()) add(ShownBox(*idle));
  for (const Ref<UUITipProduceList>& goods : UUIManager::S().LiveTips<UUITipProduceList>()) add(ShownBox(*goods));
  for (const Ref<TIPBuildReward>& reward : UUIManager::S().LiveTips<TIPBuildReward>()) add(ShownBox(*reward));
  for (const Ref<UICruiseTip>& stroll : UUIManager::S().LiveTips<UICruiseTip>()) add(ShownBox(*stroll));
  for (const Ref<UUITipGuideBtn>& new_world : UUIManager::S().LiveTips<UUITipGuideBtn>()) add(ShownBox(*new_world));
  const Ref<Camera> eye = CastleCameraControllor::MainCamera();
  if (!eye || !CastlePerceptionView::S().IsReady()) return signs;
  CastlePerceptionView::S().Each<CastleBuildingView>([&](const CastleBuildingView& building) {
    const Ref<CastleBuildingRewardProcess> reward = building.GetNode().Get<CastleBuildingRewardProcess>();
    const Ref<CastleBuildingRewardItem> icon = reward ? reward->rewardModelItem : nullptr;
    if (icon && icon->GetNode().IsActive()) {
      if (const std::optional<Box2> seen = SeenInCanvasUnits(*eye, icon->GetNode())) signs.push_back(*seen);
    }
    return false;
  });
  return signs;
}

// How far the box stands from the point; 0 for a point within it.
float DistanceTo(const Box2& box, Vec2 point) { return glm::length(point - glm::clamp(point, box.min, box.max)); }

// A box that a bubble may have to keep clear of, and what it is.
struct Taken {
  enum class Kind { kScreen, kBar, kSign, kBubble };
  Box2 box;
  Kind kind;
};

// The first and last of `count` cells of `size` that the span from `low` to `high` touches; those beyond either end
// fall into the end cells, so that two spans that meet always share a cell.
std::pair<int, int> CellsOf(float low, float high, float size, int count) {
  const auto cell = [&](float at) { return std::clamp(static_cast<int>(std::floor(at / size)), 0, count - 1); };
  return {cell(low), cell(high)};
}

// A stretch of a column of the screen, from its lowest to its highest.
struct Stretch {
  float low, high;
};

// The stretches that some of the bubbles in a column fill, each with the room for the tails above and below it, merged
// where they meet, from the lowest up.
class Crowd {
 public:
  void Clear() { filled_.clear(); }

  void Add(const Box2& bubble) {
    Stretch filled{bubble.min.y - kBubbleGap, bubble.max.y + kBubbleGap};
    const auto first = std::ranges::lower_bound(filled_, filled.low, {}, &Stretch::high);
    const auto last = std::ranges::upper_bound(first, filled_.end(), filled.high, {}, &Stretch::low);
    if (first != last) {
      filled.low = std::min(filled.low, first->low);
      filled.high = std::max(filled.high, std::prev(last)->high);
    }
    filled_.insert(filled_.erase(first, last), filled);
  }

  // The lowest place at or above `bottom` where a bubble of that height covers none of them: it rises onto each that
  // it covers, as a placing that passes the bubbles one by one would, and so to the very place where that one would
  // stop. Only one that it covers by more than a rounding counts, so that it never rises past such a place.
  float Above(float bottom, float height) const {
    for (auto filled = std::ranges::upper_bound(filled_, bottom, {}, &Stretch::high);
         filled != filled_.end() && filled->low < bottom + height - kRounding; ++filled) {
      bottom = filled->high;
    }
    return bottom;
  }

  // Whether a bubble of that height could stand anywhere from `low` to `high` clear of them. The edges and the gaps
  // are taken a little wide, so that it says no only where no placing could find a place.
  bool HasRoom(float height, float low, float high) const {
    const float room = height - kRounding, top = high + kRounding;
    float free_from = low - kRounding;
    for (auto filled = std::ranges::upper_bound(filled_, free_from, {}, &Stretch::high);; ++filled) {
      if ((filled == filled_.end() ? top : std::min(filled->low, top)) - free_from >= room) return true;
      if (filled == filled_.end() || filled->high >= top) return false;
      free_from = filled->high;
    }
  }

  // The highest place at or below `top` where a bubble of that height covers none of them, in the same way.
  float Below(float top, float height) const {
    for (auto filled = std::ranges::lower_bound(filled_, top, {}, &Stretch::low);
         filled != filled_.begin() && std::prev(filled)->high > top - height + kRounding; --filled) {
      top = std::prev(filled)->low;
    }
    return top;
  }

 private:
  static constexpr float kRounding = 0.01f;

  std::vector<Stretch> filled_;
};

// Those taken that stand in a column, from the lowest bottom up and from the highest top down, which is the order in
// which a placing passes them, and the height of the tallest: a placing passes over those that stand wholly lower than
// that below it.
struct Pile {
  std::vector<Taken> upwards, downwards;
  float tallest = 0;

  void Clear() {
    upwards.clear();
    downwards.clear();
    tallest = 0;
  }

  void Add(const Taken& taken) {
    upwards.insert(std::ranges::upper_bound(upwards, taken.box.min.y, {}, Bottom), taken);
    downwards.insert(std::ranges::upper_bound(downwards, taken.box.max.y, std::greater{}, Top), taken);
    tallest = std::max(tallest, taken.box.Size().y);
  }

  static float Bottom(const Taken& taken) { return taken.box.min.y; }
  static float Top(const Taken& taken) { return taken.box.max.y; }
};

// What bubbles keep clear of in this frame, as a crowd has many bubbles and many more tips: the screen's own controls
// and the signs, looked up once, and the bubbles placed so far, each of which adds itself. The screen is cut into
// columns, each of which piles those that stand in it; a placing looks only into the columns it shares. The controls
// and signs are piled apart from the bubbles, some of them being tall, so that a placing passes no more of the bubbles
// below it than the tallest bubble reaches over. The bubbles are also kept by the cells of a coarse grid, so that a
// bubble finds the others near its speaker without passing all.
class BubbleSurroundings {
 public:
  struct Column {
    Pile standing, bubbles;
    // What its bubbles fill, with the room for the tails above and below each, merged where they meet, from the lowest
    // up: of all of them, which stand in the way of a placing that spans the column wholly from side to side, and of
    // those that span it wholly themselves, which stand in the way of any that reaches into it. Where these leave no
    // gap tall enough, a crowd's bubble finds no place there, however the rest of the screen stands.
    Crowd all, spanning;
  };

  int frame = -1;
  Vec2 screen{0};
  std::vector<Box2> bubbles;
  std::vector<Column> columns;

  void Start(int this_frame) {
    frame = this_frame;
    bubbles.clear();
    screen = UUIManager::S().Size();
    columns_across_ = std::max(1, static_cast<int>(std::ceil(screen.x / kCell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(screen.y / kCell)));
    // Emptied rather than made anew, so that a crowd's lists keep their room from frame to frame.
    columns.resize(columns_across_);
    for (Column& column : columns) {
      column.standing.Clear();
      column.bubbles.Clear();
      column.all.Clear();
      column.spanning.Clear();
    }
    cells_.resize(static_cast<size_t>(columns_across_) * rows_);
    for (std::vector<int>& cell : cells_) cell.clear();
    const auto take = [this](const std::vector<Box2>& boxes, Taken::Kind kind) {
      for (const Box2& box : boxes) {
        for (const int column : ColumnsOf(box)) columns[column].standing.Add({box, kind});
      }
    };
    take(UUIManager::S().ScreenControlBoxes(), Taken::Kind::kScreen);
    take(UUIManager::S().BarControlBoxes(), Taken::Kind::kBar);
    take(StandingSigns(), Taken::Kind::kSign);
  }

  void AddBubble(const Box2& box) {
    const int index = static_cast<int>(bubbles.size());
    bubbles.push_back(box);
    for (const int at : ColumnsOf(box)) {
      Column& column = columns[at];
      column.bubbles.Add({box, Taken::Kind::kBubble});
      column.all.Add(box);
      if (box.min.x < at * kCell && box.max.x > (at + 1) * kCell) column.spanning.Add(box);
    }
    const auto [left, right] = CellsOf(box.min.x, box.max.x, kCell, columns_across_);
    const auto [low, high] = CellsOf(box.min.y, box.max.y, kCell, rows_);
    for (int row = low; row <= high; ++row) {
      for (int column = left; column <= right; ++column) cells_[row * columns_across_ + column].push_back(index);
    }
  }

  // The columns that a box shares with any other that it overlaps sideways.
  std::ranges::iota_view<int, int> ColumnsOf(const Box2& box) const {
    const auto [left, right] = CellsOf(box.min.x, box.max.x, kCell, columns_across_);
    return std::views::iota(left, right + 1);
  }

  // The bubbles placed so far that stand within `reach` of the point, in the order in which they were placed; good
  // until the next call. Those found in several cells are marked once, and the marks are read in order of placing.
  const std::vector<Box2>& BubblesNear(Vec2 point, float reach) {
    const auto [left, right] = CellsOf(point.x - reach, point.x + reach, kCell, columns_across_);
    const auto [low, high] = CellsOf(point.y - reach, point.y + reach, kCell, rows_);
    marks_.resize(bubbles.size());
    int first = static_cast<int>(bubbles.size()), last = -1;
    for (int row = low; row <= high; ++row) {
      for (int column = left; column <= right; ++column) {
        for (const int index : cells_[row * columns_across_ + column]) {
          marks_[index] = true;
          first = std::min(first, index);
          last = std::max(last, index);
        }
      }
    }
    near_.clear();
    for (int index = first; index <= last; ++index) {
      if (!std::exchange(marks_[index], false)) continue;
      if (DistanceTo(bubbles[index], point) <= reach) near_.push_back(bubbles[index]);
    }
    return near_;
  }

 private:
  // The side of the grid's cells, in the tips' canvas units: about a third of a bubble's width.
  static constexpr float kCell = 64;

  int columns_across_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<char> marks_;
  std::vector<Box2> near_;
};

BubbleSurroundings& SurroundingsOfThisFrame() {
  BubbleSurroundings& surroundings = Global<BubbleSurroundings>();
  if (surroundings.frame != Time::FrameCount()) surroundings.Start(Time::FrameCount());
  return surroundings;
}

// How far the bubble rises, or sinks where that is below 0, to cover none of those taken that `counts` keeps, which
// share its columns, and to leave room for the tails between: above, to the lowest place where it covers none of
// them, and below, to the highest. None where the screen has no room for it either way. One that stands nearer over
// another than the gap would stand on it with its tail.
template <typename Counts>
std::optional<float> FreePlace(const Box2& bubble, const BubbleSurroundings& surroundings, Counts counts) {
  const auto in_the_way = [&](const Taken& other) {
    return other.box.min.x < bubble.max.x && bubble.min.x < other.box.max.x && counts(other.kind);
  };
  const float height = bubble.Size().y;
  const auto columns = surroundings.ColumnsOf(bubble);
  // In a crowd, a column holds towers of bubbles, which the bubble passes at a stroke: all those in a column that it
  // spans wholly stand in its way, and in the columns at its ends, those that span them. (One that stands wholly off
  // the screen sideways shares the end columns with others that it does not touch, and passes them one by one.)
  const bool passes_crowds = counts(Taken::Kind::kBubble) && bubble.max.x >= 0 && bubble.min.x < surroundings.screen.x;
  const auto crowd = [&](int column) -> const Crowd& {
    const BubbleSurroundings::Column& in = surroundings.columns[column];
    return column != columns.front() && column != columns.back() ? in.all : in.spanning;
  };
  // Wherever it finds a place, it stands no lower than its own place or the bottom edge of the screen, and no higher
  // than its own place or the top edge: often a crowd leaves it no room between them in one of its columns.
  const float top_edge = surroundings.screen.y - kBubbleEdge;
  if (passes_crowds) {
    const float low = std::min(bubble.min.y, kBubbleEdge), high = std::max(bubble.max.y, top_edge);
    const auto full = [&](int column) { return !crowd(column).HasRoom(height, low, high); };
    if (std::ranges::any_of(columns, full)) return std::nullopt;
  }
  // In each column, those passed from the lowest up push the bubble over each that it would cover, and the passing
  // stops at the first that stands clear above the bubble and its tails. Where one column pushes it up into another's,
  // the columns are passed again, until none pushes it further; a bubble that none pushes up covers nothing and stays,
  // even where it stands off the screen. One pushed over the top of the screen has no place above, however much
  // further the rest would push it.
  float bottom = bubble.min.y;
  const auto pushed_off = [&] { return bottom != bubble.min.y && bottom + height > top_edge; };
  for (bool pushed = true; pushed && !pushed_off();) {
    pushed = false;
    for (const int column : columns) {
      if (pushed_off()) break;
      if (passes_crowds) {
        const float above = crowd(column).Above(bottom, height);
        pushed = pushed || above != bottom;
        bottom = above;
      }
      for (const Pile* pile : {&surroundings.columns[column].standing, &surroundings.columns[column].bubbles}) {
        const auto lowest =
            std::ranges::lower_bound(pile->upwards, bottom - kBubbleGap - pile->tallest, {}, Pile::Bottom);
        for (const Taken& other : std::ranges::subrange(lowest, pile->upwards.end())) {
          if (other.box.min.y >= bottom + height + kBubbleGap || pushed_off()) break;
          if (in_the_way(other) && other.box.max.y + kBubbleGap > bottom) {
            bottom = other.box.max.y + kBubbleGap;
            pushed = true;
          }
        }
      }
    }
  }
  if (bottom == bubble.min.y) return 0;
  if (bottom + height <= top_edge) return bottom - bubble.min.y;

  // Below, in the same way, to the highest; one pushed under the bottom of the screen has no place at all.
  float top = bubble.max.y;
  const auto pushed_off_below = [&] { return top - height < kBubbleEdge; };
  for (bool pushed = true; pushed && !pushed_off_below();) {
    pushed = false;
    for (const int column : columns) {
      if (pushed_off_below()) break;
      if (passes_crowds) {
        const float below = crowd(column).Below(top, height);
        pushed = pushed || below != top;
        top = below;
      }
      for (const Pile* pile : {&surroundings.columns[column].standing, &surroundings.columns[column].bubbles}) {
        const auto highest =
            std::ranges::lower_bound(pile->downwards, top + kBubbleGap + pile->tallest, std::greater{}, Pile::Top);
        for (const Taken& other : std::ranges::subrange(highest, pile->downwards.end())) {
          if (other.box.max.y <= top - height - kBubbleGap || pushed_off_below()) break;
          if (in_the_way(other) && other.box.min.y - kBubbleGap < top) {
            top = other.box.min.y - kBubbleGap;
            pushed = true;
          }
        }
      }
    }
  }
  if (top - height >= kBubbleEdge) return top - bubble.max.y;
  return std::nullopt;
}

}  // namespace

REGISTER_TIP(UUITipWords, "UUITipWords");
REGISTER_TIP(UUIReadingMind, "UUIReadingmind");
REGISTER_TIP(UUITipRelaseSkillName, "UUITipRelaseSkillName");
REGISTER_TIP(UUITipNameBar, "UUITipNameBar");
REGISTER_TIP(UUITipHpbar, "UUITipHpbar");
REGISTER_TIP(UUITipDamage, "UUITipDamage");
REGISTER_TIP(UUITipExpUp, "UUITipExpUp");
REGISTER_TIP(UUITipCollect, "UUITipCollect");
REGISTER_TIP(UUITipMonsterNPCNameBar, "UUITipMonsterNPCNameBar");

void UUITipWords::SetWords(std::string_view key) {
  if (key == last_key_) return;
  last_key_ = key;
  const auto measure = [this](std::string_view letter) { return text_->Measure(letter).x; };
  const SpeechWrap wrap{.measure = measure,
                        .line_width = kSpeechLineLetters * measure("a"),
                        .emoji_width = text_->FontSize(),
                        .keeps_words = UAppliaction::S().Language == "en",
                        .balances = true};
  text_->SetText(wrap.Apply(UAppliaction::S().Item(key)));
  RebuildLayoutNow(bubble_->GetNode());  // the others keep clear of its size in this very frame
}

// A speaker near the edge of the screen keeps the whole bubble in view; the tail still points at the speaker. Both
// stand centred over the speaker otherwise.
void UUITipWords::OnUpdate() {
  const Vec2 screen = UUIManager::S().Size();
  const Vec2 size = bubble_->Size(), at = Rect()->AnchoredPosition();
  const float half = size.x / 2;
  float shift = 0;
  if (at.x - half < kBubbleEdge) shift = kBubbleEdge - (at.x - half);
  if (at.x + half > screen.x - kBubbleEdge) shift = screen.x - kBubbleEdge - (at.x + half);
  const float tail_room = std::max(0.f, half - kTailInset);
  // Over a speaker at the top of the screen, the bubble comes down over the speaker.
  const float drop = std::min(0.f, screen.y - kBubbleEdge - (at.y + kBubbleLift + size.y));
  const Vec2 move = Move({at.x + shift, at.y + kBubbleLift + drop}, size);
  shift += move.x;
  const float lift = kBubbleLift + drop + move.y;
  bubble_->SetAnchoredPosition({shift, lift});
  // A bubble that had to come down wholly below its speaker, out of the way of the bar or of the signs above, points
  // up at the speaker from its top edge rather than down at whatever stands below.
  const bool below = lift + size.y <= 0;
  tail_->SetAnchoredPosition({std::clamp(-shift, -tail_room, tail_room), below ? size.y - kTailDrop : kTailDrop});
  tail_->GetNode().SetLocalEuler({0, 0, below ? 180.f : 0.f});
}

void UUIReadingMind::SetWords(std::string_view key) {
  const std::string words = UAppliaction::S().Item(key);
  if (words == text_->GetText()) return;
  text_->SetText(words);
  RebuildLayoutNow(bubble_->GetNode());
}

// The dots belong to the thought: the others keep clear of both, and where the thought must move clear of them, its
// dots go with it rather than stay behind on a neighbour's bubble. A thinker near the edge of the screen keeps the
// whole thought in view; the dots still rise from the head, as far as they stay under the thought.
void UUIReadingMind::OnUpdate() {
  const Vec2 screen = UUIManager::S().Size(), at = Rect()->AnchoredPosition();
  const Vec2 size = bubble_->Size() + Vec2(0, kThoughtOverDots.y);
  const float half = size.x / 2, middle = at.x + kThoughtOverDots.x;
  float shift = 0;
  if (middle - half < kBubbleEdge) shift = kBubbleEdge - (middle - half);
  if (middle + half > screen.x - kBubbleEdge) shift = screen.x - kBubbleEdge - (middle + half);
  const Vec2 lift = Move({middle + shift, at.y}, size);
  const float dots_room = std::max(0.f, half - kTailInset);
  const Vec2 thought = lift + Vec2(shift, 0),
             dots = lift + Vec2(std::clamp(0.f, shift - dots_room, shift + dots_room), 0);
  // Wholly below the thinker, the dots rise from the thought's top towards the head, the small one nearest it.
  if (lift.y + size.y <= 0) {
    bubble_->SetAnchoredPosition(Vec2(kThoughtOverDots.x, 0) + thought);
    small_dot_->SetAnchoredPosition(Vec2(kSmallDot.x, size.y - kSmallDot.y - kSmallDotSize) + dots);
    large_dot_->SetAnchoredPosition(Vec2(kLargeDot.x, size.y - kLargeDot.y - kLargeDotSize) + dots);
    return;
  }
  bubble_->SetAnchoredPosition(kThoughtOverDots + thought);
  small_dot_->SetAnchoredPosition(kSmallDot + dots);
  large_dot_->SetAnchoredPosition(kLargeDot + dots);
}

Vec2 UUIHeadBubble::Move(Vec2 bottom, Vec2 size) {
  const Box2 placed{{bottom.x - size.x / 2, bottom.y}, {bottom.x + size.x / 2, bottom.y + size.y}};
  const Vec2 move = ClearOfEarlierBubbles(placed, Rect()->AnchoredPosition());
  on_screen_ = {placed.min + move, placed.max + move};
  if (size.x > 0) SurroundingsOfThisFrame().AddBubble(on_screen_);
  return move;
}

// Only the others that share columns with it count. Where the screen's own controls stand in a column from top to
// bottom, as the buttons down its side do, the bubble steps sideways out of it. In a crowd, whose bubbles fill the
// column over it, it may also stand just beside one of the others: of all those places, it takes the one nearest its
// speaker, so that a crowd's bubbles stand round it side by side rather than in a tower that leaves the last far above
// or below. Where a crowd leaves no room there, it steps aside out of the full column, a bubble's width at a time,
// still clear of those controls, the signs and the others; where not even that, of the controls and the others; then
// only of the top bar, the signs and the others, of the bar and the others, and at last of the others. Under the bar
// nobody could read it.
Vec2 UUIHeadBubble::ClearOfEarlierBubbles(Box2 bubble, Vec2 speaker) const {
  if (bubble.Size().x <= 0) return Vec2(0);
  BubbleSurroundings& surroundings = SurroundingsOfThisFrame();
  enum class Controls { kAll, kBar, kNone };
  const auto place_at = [&](float shift, Controls controls, bool clear_of_signs) -> std::optional<float> {
    const Box2 moved{bubble.min + Vec2(shift, 0), bubble.max + Vec2(shift, 0)};
    return FreePlace(moved, surroundings, [&](Taken::Kind kind) {
      switch (kind) {
        case Taken::Kind::kScreen:
          return controls == Controls::kAll;
        case Taken::Kind::kBar:
          return controls == Controls::kBar;
        case Taken::Kind::kSign:
          return clear_of_signs;
        case Taken::Kind::kBubble:
          return true;
      }
      return true;
    });
  };
  const float width = surroundings.screen.x;
  std::vector<float> shifts = UUIManager::S().SidewaysClearOfControls(bubble, kBubbleGap, kBubbleEdge);
  const size_t beside_controls = shifts.size();
  for (const Box2& other : surroundings.BubblesNear(speaker, kCrowdReach)) {
    for (const float shift : {other.min.x - kBubbleGap - bubble.max.x, other.max.x + kBubbleGap - bubble.min.x}) {
      if (bubble.min.x + shift >= kBubbleEdge && bubble.max.x + shift <= width - kBubbleEdge) shifts.push_back(shift);
    }
  }
  // The bar at the top, and the buttons just below it, slide in as the castle opens: beside another bubble in their
  // share of the screen, a bubble would come under them, so it stays in its column there.
  const float below_the_bar = surroundings.screen.y * (1 - kBarShareOfScreen);
  // Beside the others, the places nearest the speaker sideways are tried first, and no more of them than a crowd
  // needs: one that stands no nearer sideways than the nearest free place found so far can be no nearer at all.
  const auto sideways_from_speaker = [&](float shift) {
    return std::max({0.f, bubble.min.x + shift - speaker.x, speaker.x - (bubble.max.x + shift)});
  };
  // A crowd gives many of them, each measured once for the sorting rather than at every comparison.
  std::vector<std::pair<float, float>> by_sideways;
  by_sideways.reserve(shifts.size() - beside_controls);
  for (auto shift = shifts.begin() + beside_controls; shift != shifts.end(); ++shift) {
    by_sideways.emplace_back(sideways_from_speaker(*shift), *shift);
  }
  std::ranges::sort(by_sideways, {}, &std::pair<float, float>::first);
  std::ranges::copy(std::views::elements<1>(by_sideways), shifts.begin() + beside_controls);
  std::optional<Vec2> nearest;
  float nearest_distance = 0;
  for (size_t i = 0; i < shifts.size(); ++i) {
    if (i >= beside_controls) {
      if (i - beside_controls >= kCrowdPlaces) break;
      if (nearest && sideways_from_speaker(shifts[i]) >= nearest_distance) break;
    }
    // Two others whose edges line up give the same place, which stands as it did when it was tried.
    if (std::ranges::find(shifts.begin(), shifts.begin() + i, shifts[i]) != shifts.begin() + i) continue;
    const std::optional<float> rise = place_at(shifts[i], Controls::kAll, /*clear_of_signs=*/true);
    if (!rise) continue;
    const Vec2 move(shifts[i], *rise);
    const Box2 moved{bubble.min + move, bubble.max + move};
    if (i >= beside_controls && moved.max.y > below_the_bar) continue;
    const float distance = DistanceTo(moved, speaker);
    if (!nearest || distance < nearest_distance) {
      nearest = move;
      nearest_distance = distance;
    }
  }
  if (nearest) return *nearest;
  // A crowd whose column is full from the bar down spreads sideways, a bubble's width at a time. In a crowd most of
  // those places are full of the others alone; where keeping clear of the others alone finds no room, keeping clear of
  // more finds none either, and that place is tried no further. Where the column itself had no room above, it has none
  // now.
  struct Place {
    float shift;
    std::optional<std::optional<float>> clear_of_bubbles;
  };
  std::vector<Place> sideways = {{0}};
  const float step = bubble.Size().x + kBubbleGap;
  for (int steps = 1; steps <= kCrowdSteps; ++steps) {
    for (const float shift : {-step * steps, step * steps}) {
      if (bubble.min.x + shift >= kBubbleEdge && bubble.max.x + shift <= width - kBubbleEdge) {
        sideways.push_back({shift});
      }
    }
  }
  const auto clear_of_bubbles = [&](Place& place) {
    if (!place.clear_of_bubbles) place.clear_of_bubbles = place_at(place.shift, Controls::kNone, false);
    return *place.clear_of_bubbles;
  };
  // Behind the buttons down the side of the screen a bubble could not be read: it gives up the signs before them.
  for (const Controls controls : {Controls::kAll, Controls::kBar}) {
    for (const bool clear_of_signs : {true, false}) {
      for (Place& place : sideways) {
        const bool tried = place.shift == 0 && controls == Controls::kAll && clear_of_signs;
        if (tried || !clear_of_bubbles(place)) continue;
        if (const std::optional<float> rise = place_at(place.shift, controls, clear_of_signs)) {
          return {place.shift, *rise};
        }
      }
    }
  }
  if (const std::optional<float> rise = clear_of_bubbles(sideways.front())) return {0, *rise};
  return Vec2(0);  // where there is no room at all, rather covered than off the screen
}

void UUITextTip::SetWords(std::string_view key) { text_->SetText(UAppliaction::S().Item(key)); }

void UUITipHpbar::SetTarget(float target, float max, int32_t camp) {
  if (shown_ <= 0) shown_ = target;
  target_ = target;
  max_ = max;
  camp_ = camp;
}

void UUITipHpbar::OnUpdate() {
  shown_ = Lerp(shown_, target_, Time::Delta() * kHpSlideRate);
  slider_->SetValue(InverseLerp(0, max_, shown_));
  if (camp_ == proto::CT_Risker) SetColorValue(slider_, slider_->Value());
  if (camp_ == proto::CT_Monster) slider_->FillRect()->GetNode().GetInTree<Image>()->SetColor(kMonsterHpColor);
}

void UUITipDamage::InitModel() {
  start_time_ = Time::Now() + kDamageRestSeconds;
  text_->Rect().SetAnchoredPosition(Vec2(0));
}

void UUITipDamage::SetDamage(int64_t damage) { text_->SetText(ToNumberStr(damage)); }

void UUITipDamage::OnUpdate() {
  if (Time::Now() < start_time_) return;
  speed_ += Time::Delta() * kDamageAcceleration;
  text_->Rect().SetAnchoredPosition(text_->Rect().AnchoredPosition() + kDamageDirection * speed_ * Time::Delta());
}

void UUITipExpUp::SetExp(int64_t exp, float start_time, float end_time) {
  if (std::exchange(has_shown_, true)) return;
  effect_ = UIEffectExpGain::CreateGo(Root());
  if (effect_) effect_->Get<UIEffectExpGain>()->SetGainExp(exp, start_time, end_time);
}

void UUITipExpUp::OnDestory() {
  if (effect_) effect_->Destroy();
  UUITip::OnDestory();
}

void UUITipCollect::ShowTip(int64_t start_time, int64_t end_time, bool is_collect) {
  const TimerManager& clock = TimerManager::S();
  slider_->SetValue(InverseLerp(0, end_time - start_time, clock.TimeDiff(start_time).TotalMilliseconds()));
  const int left = ToInt(clock.DiffTime(end_time).TotalSeconds());
  if (std::exchange(left_, left) != left) text_->SetText(ToSecondTimeString(left));
  collect_icon_->SetActive(is_collect);
  level_icon_->SetActive(!is_collect);
}

Ref<UUITipMonsterNPCNameBar::TipUpdater> UUITipMonsterNPCNameBar::AttachUpdater(Node& node) {
  const Ref<TipUpdater> updater = node.GetOrAdd<TipUpdater>();
  updater->ShowTip();
  return updater;
}

void UUITipMonsterNPCNameBar::SetNameAndLevel(std::string_view name_key, std::string_view level) {
  SetWord(name_, name_key);
  SetWord(level_, "UI_NameBar_Level", level);
}

void UUITipMonsterNPCNameBar::TipUpdater::OnUpdate() {
  if (to_remove_self_) return Destroy();
  if (const std::optional<Vec3> point = CastleRiskerShowTip::CheckBox(attach_point_)) {
    instance_id_ = UUITipDrawer::S().DrawMonsterNPCNameBar(instance_id_, name_, level_, *point);
  }
}

int UUITipDrawer::DrawWords(int id, std::string_view key, Vec3 view_point) {
  return Draw<UUITipWords>(id, view_point, [&](auto& tip) { tip.SetWords(key); });
}

int UUITipDrawer::DrawMind(int id, std::string_view key, Vec2 view_point) {
  return Draw<UUIReadingMind>(id, Vec3(view_point, 0), [&](auto& tip) { tip.SetWords(key); });
}

int UUITipDrawer::DrawNameBar(int id, std::string_view name, Vec3 view_point) {
  return Draw<UUITipNameBar>(id, view_point, [&](auto& tip) { tip.SetName(name); }, /*tween=*/true);
}

int UUITipDrawer::DrawReleaseSkillName(int id, std::string_view key, Vec3 view_point) {
  return Draw<UUITipRelaseSkillName>(id, view_point, [&](auto& tip) { tip.SetWords(key); });
}

int UUITipDrawer::DrawHpbar(int id, int32_t hp, int32_t max, int32_t camp, Vec3 view_point) {
  return Draw<UUITipHpbar>(id, view_point, [&](auto& tip) { tip.SetTarget(hp, max, camp); });
}

int UUITipDrawer::DrawDamage(int id, int64_t damage, Vec3 view_point) {
  return Draw<UUITipDamage>(id, view_point, [&](auto& tip) { tip.SetDamage(damage); });
}

int UUITipDrawer::DrawExpUp(int id, int64_t exp, float start_time, float end_time, Vec3 view_point) {
  return Draw<UUITipExpUp>(id, view_point, [&](auto& tip) { tip.SetExp(exp, start_time, end_time); });
}

int UUITipDrawer::DrawCollect(int id, int64_t start_time, int64_t end_time, Vec3 view_point, bool is_collect) {
  return Draw<UUITipCollect>(id, view_point, [&](auto& tip) { tip.ShowTip(start_time, end_time, is_collect); });
}

int UUITipDrawer::DrawMonsterNPCNameBar(int id, std::string_view name_key, std::string_view level, Vec3 view_point) {
  return Draw<UUITipMonsterNPCNameBar>(id, view_point, [&](auto& tip) { tip.SetNameAndLevel(name_key, level); });
}

}  // namespace game
