/*
 * Starts tweens on a node, steps a set number of frames and compares where the node stands and
 * which callbacks have come. Thirty frames make a second, so expected values can be worked out by
 * hand from the linear Slide. The cases move from single tweens, with delays, loops and early
 * ends, to sequences, awaited and throwing tweens, and rotation, path, punch and shake.
 */
#include "engine/scene/coroutine.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "support/engine/engine_harness.h"
#include "support/engine/matchers.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Tweens : public EngineTest {
 protected:
  Tween Slide(float to, float seconds) {
    return TweenLocalPosition(*node, Axis::kX, to, seconds).SetEase(Ease::kLinear);
  }
  float X() const { return node->LocalPosition().x; }
  std::function<void()> Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  Ref<Node> node = Node::Create("node");
  std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  for (const auto& [name, ease] : Enumerators<Ease>()) {
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05) << name;
  }
  EXPECT_FLOAT_EQ(Eased(Ease::kOutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::kInOutCubic, 0.25f), 0.0625f);
  EXPECT_NEAR(Eased(Ease::kOutBack, 0.58f), 1.1f, 0.001);
}

TEST_F(Tweens, ADelayedOneStartsFromWhereTheOtherHasGotToAndWins) {
  Slide(10, 1);
  // After 15 frames the first slide has reached 5, where this one starts; at frame 30 it is
  // half-way back to 0, at 2.5, and its value is the one kept.
  Slide(0, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("done"));
  Step(14);
  EXPECT_THAT(notes, ElementsAre());
  Step(16);
  EXPECT_NEAR(X(), 2.5, 0.001);
  Step(15);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("start", "done"));
}

TEST_F(Tweens, AKilledLoopStaysWhereItIs) {
  Slide(3, 1).SetLoops(Tween::kForever, LoopKind::kYoyo).SetId("sway").OnComplete(Note("done"));
  // These are 3.33 seconds: the fourth round runs backwards and is a third done, so X is 3 - 1 =
  // 2.
  Step(100);
  EXPECT_NEAR(X(), 2, 0.001);
  KillTweens("sway");
  Step(60);
  EXPECT_NEAR(X(), 2, 0.001);
  EXPECT_FALSE(IsTweening(*node));
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Tweens, EndSilentlyWithTheirTargetEvenFromInside) {
  const Tween first = Slide(1, 1).OnStep([this] { node->DestroyNow(); }).OnComplete(Note("first"));
  Tween second = Slide(2, 0).OnComplete(Note("second"));
  Step(40);
  second.Complete();
  EXPECT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Tweens, FromJumpsAtOnceAndRelativeAddsToTheStart) {
  node->SetLocalPosition({5, 0, 0});
  // The tween now runs from 5 - 3 = 2 back to 5, and the jump to 2 does not wait for the delay.
  Slide(-3, 1).Relative().From().SetDelay(1);
  EXPECT_EQ(X(), 2);
  CompleteTweens(*node);
  EXPECT_EQ(X(), 5);
  Slide(1, std::nanf("")).Relative();
  Step();
  EXPECT_EQ(X(), 6);
}

TEST_F(Tweens, ALoopingSequencePlaysItsPartsInOrderEachRoundHoweverLongTheFrame) {
  Sequence(*node)
      .AppendCallback(Note("begin"))
      .Append(Slide(4, 1))
      .AppendInterval(1)
      .Append(Slide(2, 1).OnComplete(Note("back")))
      .InsertCallback(1.5f, Note("pause"))
      .SetLoops(2)
      .OnComplete(Note("done"));
  // A round lasts 3 seconds, so 2.5 seconds is half-way from 4 back to 2.
  Step(75);
  EXPECT_NEAR(X(), 3, 0.001);
  Step(30);
  EXPECT_NEAR(X(), 2, 0.001) << "half-way through the first part again";
  Time::SetScale(100);
  // One frame now covers 3.33 seconds, more than the 2.5 left, so the remaining callbacks come
  // together and must keep their order.
  Step();
  EXPECT_EQ(X(), 2);
  EXPECT_THAT(notes, ElementsAre("begin", "pause", "back", "begin", "pause", "back", "done"));
}

TEST_F(Tweens, AYoyoSequenceComesBackAndAKilledOneStopsItsParts) {
  Sequence(*node).Append(Slide(4, 0.5f)).Append(Slide(1, 0.5f)).SetLoops(2, LoopKind::kYoyo);
  Step(45);
  EXPECT_NEAR(X(), 4, 0.001);
  Step(15);
  EXPECT_EQ(X(), 0);

  Sequence sequence(*node);
  // The callback kills the sequence that is calling it, and the slide due at the same moment must
  // not run.
  sequence.AppendCallback([&] { sequence.Kill(); }).Append(Slide(9, 0));
  Step(2);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(IsTweening(*node));
}

Coroutine CountThenNote(Ref<Node> node, int64_t* count, std::function<void()> note) {
  // The end value is too large for 32 bits or an exact float, so it arrives whole only if counted
  // in a wider type.
  co_await TweenNumber(*node, 0, int64_t{9'000'000'001}, 1, [count](int64_t now) { *count = now; }).Unscaled();
  note();
}

TEST_F(Tweens, AnUnscaledOneRunsWhileTimeStandsAndCanBeAwaited) {
  int64_t count = 0;
  Time::SetScale(0);
  Slide(1, 1);
  StartCoroutine(*node, CountThenNote(node, &count, Note("counted")));
  Step(31);
  EXPECT_EQ(count, 9'000'000'001);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("counted"));
}

TEST_F(Tweens, OneThatThrowsIsReportedOnceAndSparesTheOthers) {
  TweenProgress(*node, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(1, 1);
  Step(30);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(Tweens, RotationTakesTheShortWayAndTurnsTheLong) {
  TweenLocalRotation(*node, {0, 340, 0}, 1).SetEase(Ease::kLinear);
  Step(15);
  EXPECT_NEAR(node->LocalEuler().y, 350, 0.01);
  Step(15);
  // From 340 it turns the full 720 degrees; a sixth of a second gives 120, and 460 reads back as
  // 100.
  TweenLocalTurns(*node, {0, 340 + 720, 0}, 1).SetEase(Ease::kLinear);
  Step(5);
  EXPECT_NEAR(node->LocalEuler().y, 100, 0.01);
}

TEST_F(Tweens, APathPassesItsPointsAndPunchAndShakeReturn) {
  TweenPath(*node, {{5, 5, 0}, {10, 0, 0}}, 1).SetEase(Ease::kLinear);
  PunchScale(*node, {.offset = {0.2f, 0.2f, 0}, .swings_per_second = 2}, 1);
  Step(15);
  EXPECT_THAT(node->Position(), IsWithin(0.01, Vec3(5, 5, 0)));
  EXPECT_THAT(node->LocalScale(), IsWithin(0.01, Vec3(1.2, 1.2, 1)));
  Step(15);
  ShakePosition(*node, {}, 1);
  Step(3);
  EXPECT_NE(node->Position(), Vec3(10, 0, 0));
  Step(27);
  EXPECT_EQ(node->Position(), Vec3(10, 0, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace test
