/*
 * Checks the math and random helpers with small inputs whose results can be worked out by hand.
 * Rotations, vectors and matrices are compared with each other and with exact constants, including
 * inputs that would divide by zero or leave the domain of the arc cosine. The later tests pin down
 * the order in which the quad tree and the combinatorics give their results, so a change of
 * traversal fails here. Each test builds its own values, so they can run in any order.
 */
#include <gmock/gmock.h>

#include "game/core/ext/conversions.h"
#include "game/core/math/lerpers.h"
#include "game/core/math/math_helper.h"
#include "game/core/math/permutation_and_combination.h"
#include "game/core/math/quad_tree.h"
#include "game/core/math/u_matrix.h"
#include "game/core/math/wire_form.h"
#include "game/core/random/randomer.h"
#include "support/engine/matchers.h"

namespace game::math_test {

using test::IsWithin;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CoreMath, RotationsAgreeWithTheEngine) {
  // Half turns about each axis take every branch from matrix to quaternion.
  for (const Vec3 angles :
       {Vec3(0, 90, 0), Vec3(90, 0, 0), Vec3(20, -130, 75), Vec3(170, 5, 5), Vec3(5, 170, 5), Vec3(5, 5, 170)}) {
    // The same turn is built twice, from angles and from its own forward and up directions, and
    // both must move a point as the game's own quaternion does.
    const UQuaternion turn = UQuaternion::Euler(ToUVector3(angles));
    const UQuaternion look = UQuaternion::LookRotation(turn * UVector3::forward, turn * UVector3::up);
    const Vec3 expected = FromEuler(angles) * Vec3(1, 2, 3);
    EXPECT_THAT(ToVector3(turn * UVector3(1, 2, 3)), IsWithin(1e-4f, expected));
    EXPECT_THAT(ToVector3(look * UVector3(1, 2, 3)), IsWithin(1e-4f, expected));
  }
  // Comparing bits rather than values makes even the neighbouring float fail.
  EXPECT_EQ(std::bit_cast<uint32_t>(MathHelper::kDegreesToRadians), 0x3C8EFA34u);
  // Indices count from 1, so 4 is valid and 5 throws. Row 2, column 4 holds the shift in y, which
  // brings an eye at y = 2 to 0.
  EXPECT_EQ(UMatrix4x4::LookAt({1, 2, 3}, {1, 2, 9}, UVector3::up)(2, 4), -2);
  EXPECT_THROW(UMatrix4x4::identity(1, 5), std::out_of_range);
}

TEST(CoreMath, DegenerateInputGivesNoNaN) {
  // For parallel vectors rounding can push the cosine just past 1 or -1, where the arc cosine is
  // NaN. Many lengths are tried because only some round that way, and NaN fails EXPECT_NEAR.
  for (float x = 0.1f; x < 3; x += 0.1f) {
    const UVector3 v(x, 0.7f, 1.3f);
    EXPECT_NEAR(UVector3::Angle(v, v * 3), 0, 0.1);
    EXPECT_NEAR(UVector3::Angle(v, -v), 180, 0.1);
  }
  // A length of 0.0002 is not zero, yet it is too short to give a direction.
  EXPECT_EQ(UVector3(0.0002f, 0, 0).normalized(), UVector3::zero);
  EXPECT_EQ(UQuaternion::AngleAxis(90, UVector3::zero).w, 1);
  EXPECT_FLOAT_EQ(UQuaternion::LookRotation(UVector3::zero).Length(), 1);
  // With the bounds crossed, the lower bound 3 wins over the upper bound 1.
  EXPECT_EQ(MathHelper::Clamp(0, 3, 1), 3);
  EXPECT_EQ(UVector3(1.26f, -2, 0).ToString(), "(1.3,-2.0,0.0)");
}

TEST(CoreMath, TheWireFormLeavesOutZeros) {
  const std::string bytes = ToWireForm(UVector3(0, 1, 0));
  // 0x15 is field 2 with a four-byte value, followed by 1.0f with its low byte first. The length
  // is given because the bytes contain zeros.
  EXPECT_EQ(bytes, std::string("\x15\0\0\x80\x3F", 5));
  UVector3 vector(7, 8, 9);
  // The two bytes in front are field 9 with the value 1, which the vector lacks and must skip.
  // Only y is present, so 7 and 9 survive the merge.
  EXPECT_TRUE(MergeWireForm("\x48\x01" + bytes, vector));
  EXPECT_EQ(vector, UVector3(7, 1, 9));
  // The tag is followed by only two of its four value bytes.
  EXPECT_FALSE(MergeWireForm(bytes.substr(0, 3), vector));
}

TEST(CoreMath, LerpersArriveAndStay) {
  FloatLerper number;
  number.Set(0, 10);
  // The third step would reach 12 and is cut to 10, and further steps stay there.
  for (const float expected : {4, 8, 10, 10}) EXPECT_FLOAT_EQ(number.Lerp(4), expected);

  VectorLerper vector;
  vector.Set(kRight, kUp);
  // 45 of the 90 degrees is half the way, taken along the straight line: a point on the arc would
  // have 0.71 in x and y.
  EXPECT_THAT(vector.Lerp(45), IsWithin(1e-5f, Vec3(0.5f, 0.5f, 0)));
  vector.Set(kRight, kForward);
  EXPECT_THAT(vector.Lerp(45), IsWithin(1e-5f, kForward));

  QuaternionLerper rotation;
  // A negated quaternion is the same rotation, but blending toward it unchanged would take the
  // long way round, 270 degrees instead of 90.
  rotation.Set(Quat(), -FromEuler({0, 90, 0}));
  EXPECT_NEAR(ToEuler(rotation.Lerp(45)).y, 45, 0.01);
}

TEST(QuadTree, FindsOverlapsQuadrantByQuadrant) {
  QuadTree<char> tree(URect(0, 0, 1024, 1024));
  // Reaches from x = 511 to 513, across the middle at 512, so neither half can hold it.
  tree.Insert('r', CellRect(511, 0, 2, 1));
  tree.Insert('l', CellRect(10, 600, 1, 1));
  tree.Insert('b', CellRect(600, 600, 1, 1));
  tree.Insert('t', CellRect(0, 0, 1, 1));
  tree.Insert('o', CellRect(2000, 2000, 1, 1));
  EXPECT_THAT(tree.GetIntersectedItems({0, 0, 700, 700}), ElementsAre('t', 'b', 'l', 'r'));
  // The query covers the whole tree, so even 'o' is listed, though it lies outside the bounds. The
  // query around 'o' below finds nothing.
  EXPECT_THAT(tree.GetIntersectedItems(tree.Bounds), ElementsAre('r', 'o', 't', 'l', 'b'));
  // 't' ends at x = 1, where this query begins, and a shared edge is no overlap.
  EXPECT_THAT(tree.GetIntersectedItems({1, 0, 1, 1}), IsEmpty());
  EXPECT_THAT(tree.GetIntersectedItems({1990, 1990, 20, 20}), IsEmpty());

  std::vector<float> node_widths;
  // Returning true ends the walk, here once two widths are noted.
  tree.Each([&](const URect& node) { return node_widths.push_back(node.w), node_widths.size() == 2; });
  EXPECT_THAT(node_widths, ElementsAre(1024, 1));

  // Inserting a known item moves it. The refused NaN rectangle below must leave it at (5, 5).
  tree.Insert('t', CellRect(5, 5, 1, 1));
  EXPECT_THROW(tree.Insert('t', {NAN, 0, 1, 1}), std::invalid_argument);
  EXPECT_THAT(tree.GetIntersectedItems({0, 0, 2, 2}), IsEmpty());
  EXPECT_THAT(tree.GetIntersectedItems({5, 5, 1, 1}), ElementsAre('t'));
  EXPECT_TRUE(tree.Remove('t'));
  EXPECT_FALSE(tree.Remove('t'));
}

TEST(Randomer, KeepsToRangesAndWeights) {
  std::map<int, int> picks;
  for (int i = 0; i < 1000; ++i) {
    ++picks[Randomer::RandomPiecewise(std::array{0, 1, 0, 3})];
    EXPECT_FALSE(Randomer::RandomProbability10000(0));
  }
  EXPECT_EQ(picks.size(), 2u);
  // Weight 3 of 4 in total gives 750 of 1000 picks. The standard deviation is about 14, so 60
  // leaves room for more than four of them.
  EXPECT_NEAR(picks[3], 750, 60);
  EXPECT_EQ(Randomer::RandomPiecewise(std::array{0, 0}), 0);
  EXPECT_EQ(Randomer::RandomList(std::vector<int>()), 0);
  EXPECT_EQ(Randomer::RandomMinAndMax(5, 5), 5);
  EXPECT_THROW(Randomer::RandomMinAndMax(5, 4), std::out_of_range);
}

TEST(Combinatorics, ComeInAFixedOrder) {
  using Letters = PermutationAndCombination<char>;
  const auto spelled = [](const std::optional<Letters::Arrays>& arrays) {
    std::string text;
    // append returns the text itself, so the space goes after each array. An empty optional makes
    // value() throw and so fails the test.
    for (const auto& each : arrays.value()) text.append(each.begin(), each.end()) += ' ';
    return text;
  };
  // 321 comes before 312: the order follows from swapping elements in place and is not sorted.
  EXPECT_EQ(spelled(Letters::GetPermutation({'1', '2', '3'})), "123 132 213 231 321 312 ");
  // Only positions 1 to 2 are permuted, so a and d stay put.
  EXPECT_EQ(spelled(Letters::GetPermutation({'a', 'b', 'c', 'd'}, 1, 2)), "abcd acbd ");
  EXPECT_EQ(spelled(Letters::GetCombination({'a', 'b', 'c', 'd'}, 2)), "cd bd ad bc ac ab ");
  // Each pair from the combinations bc, ac and ab is followed by its own permutation.
  EXPECT_EQ(spelled(Letters::GetPermutation({'a', 'b', 'c'}, 2)), "bc cb ac ca ab ba ");
  EXPECT_FALSE(Letters::GetCombination({'a'}, 2));
  EXPECT_FALSE(Letters::GetPermutation({'a'}, 0, 1));
}

}  // namespace game::math_test
