/*
 * Recognises two gestures, a still hold that reports its start, updates and end while a shared
 * switch is on, and a hard press that is recognised as soon as the first finger reports one.
 */
#include "game/core/app/press_recognizers.h"

namespace game {
namespace {

constexpr float kPressMoveTolerance = 0.5f;

struct PressSwitch {
  bool is_on = true;
};

}  // namespace

PressRecognizer::PressRecognizer() { move_tolerance = kPressMoveTolerance; }

bool& PressRecognizer::bEnable() { return Global<PressSwitch>().is_on; }

GestureState PressRecognizer::OnRecognize(Gesture& gesture, Fingers fingers) {
  if (!bEnable() || !HasItsFingers(fingers) || HasLeftItsPlace(gesture)) return GestureState::kFailed;
  Report(gesture, Gesture::Phase::kUpdated);
  return GestureState::kInProgress;
}

void PressRecognizer::OnStateChanged(Gesture& gesture) {
  // OnRecognize already reports each update, so the state in progress is skipped here; any state
  // other than the start counts as the end.
  if (!bEnable() || State() == GestureState::kInProgress) return;
  Report(gesture, State() == GestureState::kStarted ? Gesture::Phase::kStarted : Gesture::Phase::kEnded);
}

GestureState D3TouchRecognizer::OnRecognize(Gesture&, Fingers fingers) {
  if (!HasItsFingers(fingers)) return GestureState::kFailed;
  return fingers.front().pressed_hard ? GestureState::kRecognized : GestureState::kInProgress;
}

}  // namespace game
