/*
 * Posts mouse, finger and key events and checks what the gesture recognizers and the polled key
 * state make of them. The Gestures fixture sets up seven recognizers, each on a node of its own,
 * whose handlers add up movement in sums and note the name of each gesture that ends. TakeEnded
 * hands over those names and empties the list, while sums goes on adding for the whole test, so a
 * total has to be checked before the same gesture is made again.
 */
#include <fmt/format.h>

#include "engine/input/gestures.h"
#include "engine/scene/node.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Gestures : public EngineTest {
 protected:
  Gestures() {
    Watch<TapRecognizer>("tap");
    Watch<LongPressRecognizer>("long press");
    Watch<SwipeRecognizer>("swipe");
    Watch<DragRecognizer>("drag");
    Watch<DragRecognizer>("two-finger drag")->finger_count = 2;
    Watch<PinchRecognizer>("pinch");
    Watch<TwistRecognizer>("twist");
  }

  // Returns the recognizer so that the caller can still set it up, as the constructor does with
  // finger_count. The handler holds its own copy of the name, which is the key for all results.
  template <class Recognizer>
  Ref<Recognizer> Watch(std::string name) {
    const Ref<Recognizer> recognizer = Node::Create(name)->Add<Recognizer>();
    recognizer->recognized.Connect(*recognizer, [this, name](const Gesture& gesture) {
      sums[name].move += gesture.move;
      sums[name].spread += gesture.spread;
      sums[name].turn += gesture.turn;
      if (gesture.phase == Gesture::Phase::kEnded) ended_.push_back(name), parting[name] = gesture.parting_move;
    });
    return recognizer;
  }

  std::vector<std::string> TakeEnded() {
    // A gesture may end some time after its last event, as the wheel's pinch does, so time passes
    // before the names are taken.
    StepSeconds(0.3);
    return std::exchange(ended_, {});
  }

  void SetFingers(Vec2 first, Vec2 second, bool down = true) {
    // Both fingers are posted before the one step, so they change place within the same frame.
    Input::Post(FingerEvent{1, first, down});
    Input::Post(FingerEvent{2, second, down});
    Step();
  }

  std::map<std::string, Gesture> sums;
  std::map<std::string, Vec2> parting;

 private:
  std::vector<std::string> ended_;
};

TEST_F(Gestures, TheMouseMakesEachOfThem) {
  for (const bool down : {true, false, true, false}) Input::Post(KeyEvent{Key::kMouseLeft, down});
  EXPECT_THAT(TakeEnded(), ElementsAre("tap", "tap"));

  PressAt({100, 100});
  StepSeconds(1);
  Release();
  EXPECT_THAT(TakeEnded(), ElementsAre("long press"));

  Drag({100, 100}, {200, 100}, 40);
  EXPECT_THAT(TakeEnded(), ElementsAre("drag"));
  EXPECT_EQ(sums["drag"].move, Vec2(100, 0));
  EXPECT_GT(parting["drag"].x, 0) << "let go in motion";

  // Longer and quicker than the drag above, this one counts as a swipe as well as a drag.
  Drag({100, 100}, {500, 100}, 4);
  EXPECT_THAT(TakeEnded(), ElementsAre("swipe", "drag"));

  // Two turns of the wheel in quick succession end as one pinch, not two.
  TurnWheel(1);
  TurnWheel(1);
  EXPECT_THAT(TakeEnded(), ElementsAre("pinch"));
  EXPECT_GT(sums["pinch"].spread, 0);

  Drag({100, 100}, {200, 140}, 4, Key::kMouseRight);
  EXPECT_THAT(TakeEnded(), ElementsAre("two-finger drag", "twist"));
  EXPECT_EQ(sums["two-finger drag"].move, Vec2(100, 40));
  EXPECT_GT(parting["two-finger drag"].x, 0);
  EXPECT_GT(sums["twist"].turn, 0);
}

TEST_F(Gestures, TwoFingersPinchAndTwistAndAreNoTap) {
  // The fingers are 200 apart, then 400, then still 400 but upright instead of level: a spread of
  // 200 and a turn of 90 degrees. Their middle stays at (300, 300), so no two-finger drag is
  // reported.
  SetFingers({200, 300}, {400, 300});
  SetFingers({100, 300}, {500, 300});
  SetFingers({300, 100}, {300, 500});
  SetFingers({300, 100}, {300, 500}, false);
  EXPECT_THAT(TakeEnded(), ElementsAre("pinch", "twist"));
  EXPECT_FLOAT_EQ(sums["pinch"].spread, 200);
  EXPECT_FLOAT_EQ(sums["twist"].turn, 90);
}

using Keys = EngineTest;

// However quick, each tap of a key is down in one frame and up in the next, so that what polls the keys sees it once.
TEST_F(Keys, TapsQuickerThanAFrameAreEachSeenOnce) {
  for (const bool down : {true, false, true, false}) Input::Post(KeyEvent{Key::kRight, down});
  std::vector<std::string> frames;
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    frames.push_back(fmt::format("{}{}{}", Input::WasPressed(Key::kRight) ? "pressed " : "",
                                 Input::IsDown(Key::kRight) ? "down" : "up",
                                 Input::WasReleased(Key::kRight) ? " released" : ""));
  }
  // The second frame holds the release of the first tap and the press of the second, so both are
  // reported while the key counts as down. The last release is left for the third frame.
  EXPECT_THAT(frames, ElementsAre("pressed down", "pressed down released", "up released", "up"));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
}  // namespace test
