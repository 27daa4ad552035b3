/*
 * Recognises taps, presses, swipes, drags, pinches and twists from the touches of each frame.
 * GestureRecognizer::Watch runs in the gesture phase, begins an attempt when a new finger
 * completes the right number, and then asks OnRecognize how it stands. One-off gestures are
 * reported on turning kRecognized, while continuous ones report through ReportChange and Finish.
 * With no finger down, FollowMouse may drive the same reports from the right button or the wheel.
 */
#include "engine/input/gestures.h"

#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A wheel that has rested this long has ended its pinch.
constexpr double kWheelRest = 0.2;

float ToPixels(float centimetres) { return centimetres * Screen::PixelsPerCentimetre(); }

// The span must not be empty, as its size is the divisor; callers pass exactly finger_count
// touches.
Vec2 Middle(std::span<const Touch> touches) {
  Vec2 sum(0);
  for (const Touch& touch : touches) sum += touch.position;
  return sum / static_cast<float>(touches.size());
}

// Runs from the first listed finger to the last. Touches keep their order while they are down, so
// the direction does not flip between frames.
Vec2 Gap(std::span<const Touch> fingers) { return fingers.back().position - fingers.front().position; }

float Slope(std::span<const Touch> fingers) { return glm::degrees(std::atan2(Gap(fingers).y, Gap(fingers).x)); }

}  // namespace

REGISTER_COMPONENT(TapRecognizer);
REGISTER_COMPONENT(LongPressRecognizer);
REGISTER_COMPONENT(SwipeRecognizer);
REGISTER_COMPONENT(DragRecognizer);
REGISTER_COMPONENT(PinchRecognizer);
REGISTER_COMPONENT(TwistRecognizer);

void GestureRecognizer::OnEnabled() {
  OnPhase(Phase::kGestures).Connect(*this, [this] { Watch(); });
}

void GestureRecognizer::OnDisabled() {
  OnPhase(Phase::kGestures).Disconnect(*this);
  // Set directly rather than through SetState, so that nothing is reported.
  state_ = GestureState::kReady;
}

void GestureRecognizer::Watch() {
  const std::span<const Touch> touches = Input::Touches();
  fingers_.clear();
  std::ranges::copy_if(touches, std::back_inserter(fingers_),
                       [](const Touch& touch) { return touch.phase != Touch::Phase::kEnded; });

  if (state_ == GestureState::kStarted || state_ == GestureState::kInProgress) {
    // Lifting touches still count here, but after that the place stays as it was. With fingers at
    // x 100 and 300 the middle is 200; without this check it would jump to 100 once the second had
    // gone.
    if (std::ssize(touches) == finger_count) gesture_.position = Middle(touches);
    gesture_.elapsed = static_cast<float>(Time::Real() - start_time_);
    SetState(OnRecognize(gesture_, fingers_));
  } else if (HasItsFingers(fingers_) && std::ranges::count(fingers_, Touch::Phase::kBegan, &Touch::phase) > 0) {
    Begin();
  } else if (fingers_.empty()) {
    state_ = GestureState::kReady;
    FollowMouse(gesture_);
  }
}

void GestureRecognizer::Begin() {
  // All other values return to their defaults. OnBegin then takes its starting measure before the
  // first OnRecognize, which comes a frame later.
  gesture_ = {.start_position = Middle(fingers_), .position = Middle(fingers_)};
  start_time_ = Time::Real();
  OnBegin(gesture_, fingers_);
  SetState(GestureState::kStarted);
}

void GestureRecognizer::SetState(GestureState state) {
  // state_ already holds the new state when OnStateChanged runs, and staying in a state calls
  // nothing, so a recognised gesture is reported once.
  if (std::exchange(state_, state) != state) OnStateChanged(gesture_);
}

void GestureRecognizer::OnStateChanged(Gesture& gesture) {
  if (state_ == GestureState::kRecognized) Report(gesture, Gesture::Phase::kEnded);
}

void GestureRecognizer::Report(Gesture& gesture, Gesture::Phase phase) {
  gesture.phase = phase;
  recognized.Emit(gesture);
}

bool GestureRecognizer::HasLeftItsPlace(const Gesture& gesture) const {
  return glm::length(gesture.TotalMove()) >= ToPixels(move_tolerance);
}

GestureState TapRecognizer::OnRecognize(Gesture& gesture, Fingers fingers) {
  // Fewer fingers are no failure, since those of a tap with several may lift in different frames.
  if (std::ssize(fingers) > finger_count || HasLeftItsPlace(gesture)) return GestureState::kFailed;
  // A lift comes first, so that one slow frame does not turn a tap into nothing.
  if (fingers.empty()) return GestureState::kRecognized;
  return gesture.elapsed >= max_duration ? GestureState::kFailed : GestureState::kInProgress;
}

GestureState LongPressRecognizer::OnRecognize(Gesture& gesture, Fingers fingers) {
  if (!HasItsFingers(fingers) || HasLeftItsPlace(gesture)) return GestureState::kFailed;
  return gesture.elapsed >= duration ? GestureState::kRecognized : GestureState::kInProgress;
}

GestureState SwipeRecognizer::OnRecognize(Gesture& gesture, Fingers fingers) {
  if (HasItsFingers(fingers)) return GestureState::kInProgress;
  gesture.move = gesture.TotalMove();
  // At the default values a stroke of 0.3 seconds needs 3 centimetres, and one of 0.05 seconds
  // needs the minimum of 1. If some fingers remain when others lift, the swipe fails.
  const float least = ToPixels(std::max(min_distance, min_speed * gesture.elapsed));
  return fingers.empty() && glm::length(gesture.move) >= least ? GestureState::kRecognized : GestureState::kFailed;
}

GestureState ContinuousRecognizer::OnRecognize(Gesture& gesture, Fingers fingers) {
  if (!HasItsFingers(fingers)) {
    Finish(gesture);
    return GestureState::kReady;
  }
  if (Measure(gesture, fingers)) {
    // The base of measurement moves just when there is something to report, so changes too small
    // to start the gesture add up until they are enough.
    OnBegin(gesture, fingers);
    ReportChange(gesture);
  }
  return GestureState::kInProgress;
}

void ContinuousRecognizer::ReportChange(Gesture& gesture) {
  Report(gesture, std::exchange(has_started_, true) ? Gesture::Phase::kUpdated : Gesture::Phase::kStarted);
}

void ContinuousRecognizer::Finish(Gesture& gesture) {
  // Clearing the flag here keeps the end from being reported twice, or without a start.
  if (!std::exchange(has_started_, false)) return;
  gesture.move = {};
  gesture.parting_move = MoveAtEnd();
  gesture.spread = gesture.turn = 0;
  Report(gesture, Gesture::Phase::kEnded);
}

bool ContinuousRecognizer::FollowRightButton(Gesture& gesture) {
  if (!Input::IsDown(Key::kMouseRight)) {
    Finish(gesture);
    return false;
  }
  if (Input::WasPressed(Key::kMouseRight)) {
    // The frame of the press just sets the starting place; movement counts from the next frame.
    gesture = {.start_position = Input::MousePosition()};
    return false;
  }
  gesture.position = Input::MousePosition();
  gesture.move = Input::MouseDelta();
  return gesture.move != Vec2(0);
}

bool DragRecognizer::Measure(Gesture& gesture, Fingers fingers) {
  // The first report carries the whole way since the start: with a tolerance of 10 pixels, a drag
  // noticed at 12 reports a move of 12.
  gesture.move = gesture.position - reported_position_;
  last_move_ = gesture.move;
  return HasStarted() || HasLeftItsPlace(gesture);
}

void DragRecognizer::FollowMouse(Gesture& gesture) {
  // The left button already arrives as a touch, which serves drags with one finger.
  if (finger_count != 2) return;
  const bool moved = FollowRightButton(gesture);
  // Also kept while the mouse rests, so that a drag held still before its release parts with no
  // movement.
  if (HasStarted()) last_move_ = gesture.move;
  if (moved) ReportChange(gesture);
}

void PinchRecognizer::OnBegin(Gesture& gesture, Fingers fingers) { reported_gap_ = glm::length(Gap(fingers)); }

bool PinchRecognizer::Measure(Gesture& gesture, Fingers fingers) {
  // A gap that grows from 100 to 130 pixels gives 30, and after the report 130 is the new base.
  // Once started, any change is enough.
  gesture.spread = glm::length(Gap(fingers)) - reported_gap_;
  return std::abs(gesture.spread) > (HasStarted() ? 0 : ToPixels(move_tolerance));
}

void PinchRecognizer::FollowMouse(Gesture& gesture) {
  if (Input::Wheel() == 0) {
    // A wheel has no release, so a pause of more than kWheelRest stands for one.
    if (Time::Real() - last_wheel_time_ > kWheelRest) Finish(gesture);
    return;
  }
  last_wheel_time_ = Time::Real();
  gesture.position = gesture.start_position = Input::MousePosition();
  gesture.spread = Input::Wheel() * spread_per_notch;
  ReportChange(gesture);
}

void TwistRecognizer::OnBegin(Gesture& gesture, Fingers fingers) { reported_angle_ = Slope(fingers); }

bool TwistRecognizer::Measure(Gesture& gesture, Fingers fingers) {
  // Slope wraps at 180 degrees: plain subtraction would read a step from 179 to -179 as -358.
  gesture.turn = DeltaAngle(reported_angle_, Slope(fingers));
  return std::abs(gesture.turn) > (HasStarted() ? 0 : min_turn);
}

void TwistRecognizer::FollowMouse(Gesture& gesture) {
  if (!FollowRightButton(gesture)) return;
  // At the default rate, 10 pixels to the right make 3 degrees; min_turn does not apply to the
  // mouse.
  gesture.turn = gesture.move.x * turn_per_pixel;
  ReportChange(gesture);
}

}  // namespace engine
