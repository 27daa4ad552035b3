#pragma once

#include <span>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

enum class GestureState { kReady, kStarted, kInProgress, kFailed, kRecognized };

// What a recogniser reports. Places and distances are in pixels.
struct Gesture {
  // A drag, pinch or twist reports its start, every change and its end, and a drag also the frames in which it rests.
  // Other gestures come once, as ended.
  enum class Phase { kStarted, kUpdated, kEnded };

  Phase phase = Phase::kStarted;
  Vec2 start_position;
  Vec2 position;
  // Since the last report.
  Vec2 move;
  // Of a pinch: how much wider the gap between the fingers is than at the last report.
  float spread = 0;
  // Of a twist: degrees, anticlockwise, since the last report.
  float turn = 0;
  // Of a drag's end: its movement in the last frame in which it was followed, for a drag let go in motion.
  Vec2 parting_move{0};
  // Real seconds since the fingers came down.
  float elapsed = 0;

  Vec2 TotalMove() const { return position - start_position; }
};

// Watches the touches for one kind of gesture. An attempt begins when the right number of fingers is down, and is
// asked in every frame how it stands, until it has failed or is recognised; the next begins with new fingers.
class GestureRecognizer : public Component {
 public:
  FIELDS(finger_count, move_tolerance)

  void OnEnabled() override;
  void OnDisabled() override;

  GestureState State() const { return state_; }
  // Forgets the attempt under way, which reports nothing more; the next begins with the fingers then down.
  void Reset() { state_ = GestureState::kReady; }

  Signal<const Gesture&> recognized;
  int finger_count = 1;
  // In centimetres: how far fingers may wander and still count as resting.
  float move_tolerance = 0.25f;

 protected:
  // The fingers that are down; those that lifted in this frame are not among them.
  using Fingers = std::span<const Touch>;

  virtual void OnBegin(Gesture& gesture, Fingers fingers) {}
  virtual GestureState OnRecognize(Gesture& gesture, Fingers fingers) = 0;
  // Reports a recognised gesture as ended.
  virtual void OnStateChanged(Gesture& gesture);
  // For gestures that a mouse makes in another way than fingers do. Called in every frame with no finger down.
  virtual void FollowMouse(Gesture& gesture) {}

  void Report(Gesture& gesture, Gesture::Phase phase);
  bool HasItsFingers(Fingers fingers) const { return std::ssize(fingers) == finger_count; }
  bool HasLeftItsPlace(const Gesture& gesture) const;

 private:
  void Watch();
  void Begin();
  void SetState(GestureState state);

  Gesture gesture_;
  GestureState state_ = GestureState::kReady;
  std::vector<Touch> fingers_;
  double start_time_ = 0;
};

class TapRecognizer : public GestureRecognizer {
 public:
  FIELDS_AFTER(GestureRecognizer, max_duration)
  float max_duration = 0.5f;

 protected:
  GestureState OnRecognize(Gesture& gesture, Fingers fingers) override;
};

class LongPressRecognizer : public GestureRecognizer {
 public:
  FIELDS_AFTER(GestureRecognizer, duration)
  float duration = 0.5f;

 protected:
  GestureState OnRecognize(Gesture& gesture, Fingers fingers) override;
};

// A quick stroke, reported when the finger lifts.
class SwipeRecognizer : public GestureRecognizer {
 public:
  FIELDS_AFTER(GestureRecognizer, min_distance, min_speed)
  float min_distance = 1;  // centimetres
  float min_speed = 10;    // centimetres a second

 protected:
  GestureState OnRecognize(Gesture& gesture, Fingers fingers) override;
};

// A gesture that starts once the fingers have done enough, and is then reported until they lift.
class ContinuousRecognizer : public GestureRecognizer {
 protected:
  // Fills in what has changed since the last report, and says whether that is worth one.
  virtual bool Measure(Gesture& gesture, Fingers fingers) = 0;
  // Takes the fingers' present state as the one to measure from.
  void OnBegin(Gesture& gesture, Fingers fingers) override = 0;
  GestureState OnRecognize(Gesture& gesture, Fingers fingers) override;

  bool HasStarted() const { return has_started_; }
  // Reports the start or a change.
  void ReportChange(Gesture& gesture);
  // Reports the end, if there was a start.
  void Finish(Gesture& gesture);
  // What the end reports as its parting movement.
  virtual Vec2 MoveAtEnd() const { return {}; }
  // Follows a drag with the right mouse button. True if the mouse has moved in this frame.
  bool FollowRightButton(Gesture& gesture);

 private:
  bool has_started_ = false;
};

// With two fingers, dragging with the right mouse button does it too.
class DragRecognizer : public ContinuousRecognizer {
 protected:
  void OnBegin(Gesture& gesture, Fingers fingers) override { reported_position_ = gesture.position; }
  bool Measure(Gesture& gesture, Fingers fingers) override;
  void FollowMouse(Gesture& gesture) override;
  // The last frame's, so that a drag that is let go in motion can glide on.
  Vec2 MoveAtEnd() const override { return last_move_; }

 private:
  Vec2 reported_position_;
  Vec2 last_move_{0};
};

// The mouse wheel does it too.
class PinchRecognizer : public ContinuousRecognizer {
 public:
  PinchRecognizer() { finger_count = 2; }
  FIELDS_AFTER(GestureRecognizer, spread_per_notch)
  float spread_per_notch = 40;

 protected:
  void OnBegin(Gesture& gesture, Fingers fingers) override;
  bool Measure(Gesture& gesture, Fingers fingers) override;
  void FollowMouse(Gesture& gesture) override;

 private:
  float reported_gap_ = 0;
  double last_wheel_time_ = 0;
};

// Dragging sideways with the right mouse button does it too.
class TwistRecognizer : public ContinuousRecognizer {
 public:
  TwistRecognizer() { finger_count = 2; }
  FIELDS_AFTER(GestureRecognizer, min_turn, turn_per_pixel)
  float min_turn = 3;
  float turn_per_pixel = 0.3f;

 protected:
  void OnBegin(Gesture& gesture, Fingers fingers) override;
  bool Measure(Gesture& gesture, Fingers fingers) override;
  void FollowMouse(Gesture& gesture) override;

 private:
  float reported_angle_ = 0;
};

}  // namespace engine
