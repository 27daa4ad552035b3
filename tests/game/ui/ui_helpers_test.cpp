/*
 * Checks the helpers behind the windows: packed texts, numerals, colours, sideways shifts, flight
 * paths, tip placement, kept rewards and quality stars. Helpers that work on plain values are
 * tested as bare functions, mostly from tables of inputs and expected results. Those that need
 * nodes run in UiHelpers, where a freshly opened ProbeA lends its root as the parent. Screen
 * positions have y growing upwards, so a tip under its target has the smaller y.
 */
#include "engine/platform/screen.h"
#include "game/castle/main_screen/castle_property_order.h"
#include "game/ui/effects/ui_resource_fly.h"
#include "game/ui/ui_tools.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"
#include "ui_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(UIUtilsTexts, CompressedTextsComeBackAndBadOnesAreRefused) {
  for (const std::string& text : std::vector<std::string>{"", "a", "Ada's castle, 城堡", std::string(100000, 'x')}) {
    const std::string packed = UIUtils::CompressString(text);
    EXPECT_EQ(UIUtils::DecompressString(packed), text);
  }
  EXPECT_EQ(UIUtils::Decompress(UIUtils::Compress("")), "");

  // Half of a packed text is a good beginning without its end. A decoder that returned whatever it
  // had unpacked so far would pass the first bad input and fail on this one.
  const std::string whole = UIUtils::Compress("a short line of text");
  for (const std::string& bad : std::vector<std::string>{"not gzip at all", whole.substr(0, whole.size() / 2)}) {
    EXPECT_THROW(UIUtils::Decompress(bad), std::runtime_error) << bad.size();
  }
  for (const char* bad : {"abc", "ab!=", "@@@@"}) EXPECT_THROW(UIUtils::DecompressString(bad), std::runtime_error);
}

TEST(UIUtilsTexts, DecompressionStopsAtItsLimit) {
  const std::string at_limit(UIUtils::kMaxDecompressedBytes, '\0');
  EXPECT_EQ(UIUtils::Decompress(UIUtils::Compress(at_limit)).size(), at_limit.size());
  // The limit itself is allowed and one byte more is refused. Zeros pack so tightly that the input
  // stays under 65536 bytes, so the refusal has to come from counting what is unpacked, not from
  // the size of what arrives.
  const std::string bomb = UIUtils::Compress(std::string(UIUtils::kMaxDecompressedBytes + 1, '\0'));
  EXPECT_LT(bomb.size(), 64u << 10);
  EXPECT_THROW(UIUtils::Decompress(bomb), std::runtime_error);
}

TEST(UIUtilsTexts, ChineseNumeralsGoFromOneToNine) {
  // Numbers outside one to nine, here 0, 10 and -3, give an empty text and no error.
  const std::vector<std::pair<int, std::string>> cases = {{0, ""}, {1, "一"}, {5, "五"}, {9, "九"}, {10, ""}, {-3, ""}};
  for (const auto& [number, text] : cases) EXPECT_EQ(UIUtils::NumToChinese(number), text) << number;
}

TEST(UIToolsTexts, MoodsAndQualityColours) {
  struct Case {
    int satisfaction, index;
  };
  for (const Case c : std::vector<Case>{{0, 0}, {50, 0}, {51, 1}, {75, 1}, {76, 2}, {100, 2}, {101, 3}, {-1, 7}}) {
    // Starting from 7, which is no mood's index, shows whether the call wrote anything: for -1 it
    // must leave the 7 alone. The other cases sit on both sides of each bound, such as 50 giving 0
    // and 51 giving 1. The image may be null.
    int index = 7;
    UITools::SetRiskerMood(nullptr, c.satisfaction, true, index);
    EXPECT_EQ(index, c.index) << c.satisfaction;
  }
  EXPECT_THAT(UITools::SetQualityTextColor("Axe", 1), testing::StartsWith("<color=#000000>"));
  EXPECT_THAT(UITools::SetQualityTextColor("Axe", 4), testing::StartsWith("<color=#FDA70C>"));
}

// A box beside the screen's controls, on a screen 1000 wide, 10 from each control and 8 from each side.
TEST(SidewaysClearOfControls, StepsBesideEachControlItWouldCoverAndStaysOnTheScreen) {
  const Box2 portrait{{150, 0}, {250, 100}}, badge{{110, 20}, {140, 50}};
  struct Case {
    const char* name;
    Box2 box;
    std::vector<Box2> controls;
    std::vector<float> shifts;
  };
  // The shifts come nearest first, with 0 at the head even when the box is covered. On a control:
  // the box spans 100 to 200 and the portrait 150 to 250, so its right edge goes to 140, a shift
  // of -60, or its left edge to 260, a shift of 160. On to the next: -120 puts the box at 80 to
  // 140, on the badge, which adds -160 and -50. At the edge: going right would take 110 and end at
  // 1100, off the screen, so that shift is missing.
  for (const Case& test : std::vector<Case>{
           {"clear of all", {{300, 0}, {360, 40}}, {portrait, badge}, {0}},
           {"on a control", {{100, 60}, {200, 90}}, {portrait}, {0, -60, 160}},
           // Out beside the portrait it stands on the badge, and steps on beside that too.
           {"on to the next", {{200, 30}, {260, 60}}, {portrait, badge}, {0, -50, 60, -120, -160}},
           {"at the edge", {{900, 0}, {990, 40}}, {{{920, 0}, {1000, 40}}}, {0, -80}},
       }) {
    EXPECT_THAT(UUIManager::SidewaysClearOf(test.box, test.controls, 10, 8, 1000), ElementsAreArray(test.shifts))
        << test.name;
  }
}

TEST(FlyPath, FollowsAQuarterEllipseOrAStraightLine) {
  // With no steps asked for, the path still holds the end point, so a caller can read its last
  // element.
  EXPECT_THAT(UIResourceFly::CalculatePath({0, 0}, {30, 40}, 0), ElementsAre(Vec2(30, 40)));

  const auto curve = UIResourceFly::CalculatePath({0, 100}, {100, 0}, 4);
  ASSERT_EQ(curve.size(), 4u);
  EXPECT_EQ(curve.back(), Vec2(100, 0));
  for (const Vec2 point : curve) {
    const Vec2 from_corner = (point - Vec2(0, 0)) / 100.f;  // the corner lies at (start x, end y)
    EXPECT_NEAR(glm::length(from_corner), 1, 1e-4) << point.x;
  }
  // The first of four steps across a width of 100 is x = 25. On a circle of radius 100 that gives
  // a height of 100 * sqrt(1 - 0.25 * 0.25), about 96.8.
  EXPECT_NEAR(curve[0].y, -100 * std::sqrt(1 - 0.0625f), 1e-3);  // below the end's level, rising into it

  // Start and end share an x, so there is no width to bend an ellipse over and the points divide
  // the line evenly: 300 / 3 = 100 apart. The start is left out and the end is included.
  const auto straight = UIResourceFly::CalculatePath({50, 0}, {50, 300}, 3);
  EXPECT_THAT(straight, ElementsAre(Vec2(50, 100), Vec2(50, 200), Vec2(50, 300)));

  EXPECT_EQ(EllipticalCurve({0, 100}, {100, 0}, 4).Generate().back(), Vec3(100, 0, 0));
}

class UiHelpers : public UiTest {};

TEST_F(UiHelpers, AFlightEndsOnItsLastPointAndReportsEveryStep) {
  const Ref<UiRect> gain = UiRect::Create("Gain", Open<ProbeA>()->Root());
  const Ref<UIResourceFly> fly = gain->GetNode().Add<UIResourceFly>();
  std::vector<int> indices;
  fly->Init([&](int index, float) { indices.push_back(index); }, 30, 1);
  fly->PlayFlyCurve(Vec3(0, 35, 0), Vec3(-400, 260, 0));
  StepSeconds(3);
  EXPECT_EQ(Vec2(gain->GetNode().LocalPosition()), Vec2(-400, 260));
  EXPECT_EQ(indices.front(), 0);
  EXPECT_EQ(indices.back(), 29);
  // Sorted allows repeats, so an index may be reported on several frames, but it must not go back.
  EXPECT_TRUE(std::ranges::is_sorted(indices));
}

// Under what it tells of, else over it, else to its right, else to its left: the first side with room for the whole tip
// on the screen and below the ceiling, centred on the target the other way as far as the screen lets it.
TEST_F(UiHelpers, ATipStandsClearOfWhatItTellsOfOnTheFirstSideWithRoom) {
  // The margin is the gap kept from the screen's edges and from the ceiling; the slack absorbs
  // rounding in the placed box.
  constexpr float kMargin = 8, kSlack = 0.5f;
  const Ref<UiRect> tip = UiRect::Create("Tip", Open<ProbeA>()->Root());
  tip->SetSize(Vec2(200, 100));
  // The size is read back from the screen box because the 200 by 100 set above is in the canvas's
  // units, which need not equal screen pixels.
  const Vec2 screen(Screen::Size()), middle = screen / 2.0f, size = tip->ScreenBox().Size();
  const auto cell = [](Vec2 centre) { return Box2{centre - 20.0f, centre + 20.0f}; };
  enum class Side { kUnder, kOver, kRight, kLeft, kNowhere };
  struct Case {
    const char* what;
    Box2 target;
    float ceiling;
    Side side;
    // How much further down the tip will reach later; its top edge stays where it is.
    float growth = 0;
  };
  // At the foot the cell spans 10 to 50, so under it there are 10 pixels. With the ceiling at 50 +
  // size.y, the space over it equals the tip's height with nothing left for the margin, which
  // sends the tip to the right. In the last case the cell's lower edge is at 40 + size.y: enough
  // room for the tip as it opens, too little for twice its height.
  const Case cases[] = {
      {"in the middle", cell(middle), screen.y, Side::kUnder},
      {"at the left edge", cell({20, middle.y}), screen.y, Side::kUnder},
      {"at the foot", cell({middle.x, 30}), screen.y, Side::kOver},
      {"at the foot, under a low ceiling", cell({middle.x, 30}), 50 + size.y, Side::kRight},
      {"a column down the middle", Box2{{middle.x - 20, 0}, {middle.x + 20, screen.y}}, screen.y, Side::kRight},
      {"a column at the right edge", Box2{{screen.x - 40, 0}, screen}, screen.y, Side::kLeft},
      {"the whole screen", Box2{Vec2(0), screen}, screen.y, Side::kNowhere},
      {"low, with room kept for the tip to grow", cell({middle.x, 60 + size.y}), screen.y, Side::kOver, size.y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same place, so no result depends on the case before it.
    tip->MoveToScreenPoint(middle);
    const Box2 before = tip->ScreenBox();
    ASSERT_EQ(UIUtils::PlaceClearOf(*tip, c.target, c.ceiling, c.growth), c.side != Side::kNowhere);
    // As it stands once it has grown.
    const Box2 box{tip->ScreenBox().min - Vec2(0, c.growth), tip->ScreenBox().max};
    // A refusal must leave the tip where it stood, not at the last side tried.
    if (c.side == Side::kNowhere) {
      EXPECT_EQ(tip->ScreenBox().min.x, before.min.x);
      EXPECT_EQ(tip->ScreenBox().min.y, before.min.y);
      continue;
    }
    const float top = std::min(screen.y, c.ceiling) - kMargin;
    EXPECT_FALSE(box.Overlaps(c.target));
    EXPECT_TRUE(box.min.x >= kMargin - kSlack && box.min.y >= kMargin - kSlack &&
                box.max.x <= screen.x - kMargin + kSlack && box.max.y <= top + kSlack)
        << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
    // The box has been shown not to overlap the target, so one of the four sides must hold, and
    // left is what remains once the others fail.
    const Side side = box.max.y <= c.target.min.y   ? Side::kUnder
                      : box.min.y >= c.target.max.y ? Side::kOver
                      : box.min.x >= c.target.max.x ? Side::kRight
                                                    : Side::kLeft;
    EXPECT_EQ(side, c.side);
    if (side == Side::kUnder || side == Side::kOver) {
      // Centred on the target until the margin stops it: for the cell at x = 20 the centre is held
      // at 8 plus half the tip's width, which puts the left edge at 8.
      EXPECT_NEAR(box.Center().x,
                  std::clamp(c.target.Center().x, kMargin + size.x / 2, screen.x - kMargin - size.x / 2), kSlack);
    } else {
      EXPECT_NEAR(box.Center().y, std::clamp(c.target.Center().y, kMargin + size.y / 2, top - size.y / 2), kSlack);
    }
  }
}

// Beside a cell at the foot, under a low ceiling, with a button on either side: the tip slides up along the cell's side
// clear of them, the whole tip as it will have grown where there is room for that, else the tip as it opens; where
// nothing is free it stands as though there were no button.
TEST_F(UiHelpers, ATipSlidesAlongItsSideClearOfTheButtonsToKeepClear) {
  constexpr float kSlack = 0.5f;
  const Ref<UiRect> tip = UiRect::Create("Tip", Open<ProbeA>()->Root());
  tip->SetSize(Vec2(200, 100));
  const Vec2 screen(Screen::Size()), middle = screen / 2.0f;
  const Box2 cell{{middle.x - 20, 10}, {middle.x + 20, 50}}, button{{middle.x + 60, 8}, {middle.x + 120, 40}};
  const std::vector<Box2> buttons = {button, Box2{{middle.x - 120, 8}, {middle.x - 60, 40}}};
  // There are 110 pixels between the cell's top and this ceiling, and 10 beneath the cell. The two
  // assertions below confirm that the tip then goes to the right, with the first button in its
  // way; without that the cases would prove nothing.
  constexpr float kCeiling = 160;
  // Placed with neither growth nor buttons, as the reference for the case where nothing is free.
  const Box2 unmoved = [&] {
    UIUtils::PlaceClearOf(*tip, cell, kCeiling);
    return tip->ScreenBox();
  }();
  ASSERT_GE(unmoved.min.x, cell.max.x) << "beside the cell";
  ASSERT_TRUE(unmoved.Overlaps(button));
  struct Case {
    const char* what;
    float growth;
    std::vector<Box2> keep_clear;
    bool grown_clear, shown_clear;
  };
  // With a growth of 30, lifting the grown box over the button's top at 40 would put the tip's own
  // lower edge at 70 or more, too high for the ceiling. The slide then counts the tip as it opens.
  const Case cases[] = {
      {"slid up, grown and all", 0, buttons, true, true},
      {"too tall once grown: slid up as it opens", 30, buttons, false, true},
      {"nothing free", 0, {Box2{Vec2(0), screen}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tip->MoveToScreenPoint(middle);
    // Finding no spot clear of the buttons is not a failure: the call still places the tip and
    // returns true.
    ASSERT_TRUE(UIUtils::PlaceClearOf(*tip, cell, kCeiling, c.growth, c.keep_clear));
    const Box2 shown = tip->ScreenBox(), grown{shown.min - Vec2(0, c.growth), shown.max};
    EXPECT_GE(shown.min.x, cell.max.x) << "still beside the cell";
    EXPECT_LE(shown.max.y, kCeiling + kSlack);
    EXPECT_GE(grown.min.y, 8 - kSlack);
    // Measured against the two buttons in each case, even where keep_clear holds the whole screen
    // instead.
    const auto clear = [&](const Box2& box) {
      return std::ranges::none_of(buttons, [&](const Box2& each) { return box.Overlaps(each); });
    };
    EXPECT_EQ(clear(grown), c.grown_clear);
    EXPECT_EQ(clear(shown), c.shown_clear);
    if (!c.shown_clear) EXPECT_NEAR(shown.min.y, unmoved.min.y, kSlack) << "as though there were no button";
  }
}

TEST_F(UiHelpers, LevelUpPackagesAreKeptApartAndOnlyTheNewest) {
  CastlePropertyOrder& order = CastlePropertyOrder::S();
  proto::RoleDrop first, second;
  first.add_items()->set_type(1);
  second.add_items()->set_type(2);
  order.AddRewardPackage(first, true);
  order.AddRewardPackage(second, true);
  const auto kept = order.GetLevelUpRoleDropData();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->items(0).type(), 2);
  // Reading hands the package over and empties the slot, so a caller has to keep what the first
  // call returned.
  EXPECT_FALSE(order.GetLevelUpRoleDropData());
}

TEST_F(UiHelpers, QualityStarsShowThreeToFiveAlignedEitherWay) {
  const Ref<Image> stars = UiRect::Create("Stars", Open<ProbeA>()->Root())->GetNode().Add<Image>();
  // One star is all the row starts with, while the marks below expect five, so the call itself has
  // to add the rest.
  UiRect::Create("Star", stars->GetNode())->GetNode().Add<Image>();
  const auto shown = [&] {
    std::string marks;
    for (const Ref<Node>& star : stars->GetNode().Children()) marks += star->IsSelfActive() ? '*' : '.';
    return marks;
  };
  struct Case {
    int quality;
    bool align_right;
    std::string marks;
  };
  // A quality lights one star more than its number: 2 gives three, 3 gives four, 4 gives five.
  // Aligned right, the unlit star is the first child instead of the last.
  for (const Case& c : std::vector<Case>{{2, false, "***.."}, {3, true, ".****"}, {4, false, "*****"}}) {
    UITools::SetImgQuality(stars, c.quality, c.align_right, false);
    EXPECT_TRUE(stars->GetNode().IsSelfActive());
    EXPECT_EQ(shown(), c.marks) << c.quality;
  }
  EXPECT_EQ(stars->GetNode().Child(4)->Get<UiRect>()->AnchoredPosition().x, 40);
  // Quality 1 hides the whole row, while 5 is past the top and logs an error.
  UITools::SetImgQuality(stars, 1, false, false);
  EXPECT_FALSE(stars->GetNode().IsSelfActive());
  UITools::SetImgQuality(stars, 5, false, false);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("超出上限")));
}

}  // namespace
}  // namespace test
